# Set: a collection of unique elements, compared with eql? and hash as Hash keys are, kept in
# the order added. The methods of CRuby's Set that games use.

class Set
  include Enumerable

  def self.[](*elements)
    new(elements)
  end

  def initialize(elements = nil, &block)
    @hash = {}
    return if elements.nil?
    elements.each { |element| add(block ? block.call(element) : element) }
  end

  def initialize_copy(other)
    @hash = other.instance_variable_get(:@hash).dup
  end

  def size
    @hash.size
  end
  alias length size
  alias count size

  def empty?
    @hash.empty?
  end

  def include?(element)
    @hash.key?(element)
  end
  alias member? include?
  alias === include?

  def add(element)
    @hash[element] = true
    self
  end
  alias << add

  # add, answering nil when the element was there already.
  def add?(element)
    include?(element) ? nil : add(element)
  end

  def delete(element)
    @hash.delete(element)
    self
  end

  def delete?(element)
    include?(element) ? delete(element) : nil
  end

  def delete_if
    @hash.keys.each { |element| @hash.delete(element) if yield(element) }
    self
  end

  def select!(&block)
    delete_if { |element| !block.call(element) }
  end
  alias filter! select!
  alias keep_if select!

  def reject!(&block)
    delete_if(&block)
  end

  def clear
    @hash.clear
    self
  end

  def merge(*enums)
    enums.each { |enum| enum.each { |element| add(element) } }
    self
  end

  def each(&block)
    return to_enum(:each) unless block
    @hash.keys.each(&block)
    self
  end

  def to_a
    @hash.keys
  end

  def to_set
    self
  end

  def dup
    Set.new(to_a)
  end

  def |(enum)
    dup.merge(enum)
  end
  alias union |
  alias + |

  def &(enum)
    other = enum.is_a?(Set) ? enum : Set.new(enum)
    Set.new(to_a.select { |element| other.include?(element) })
  end
  alias intersection &

  def -(enum)
    other = enum.is_a?(Set) ? enum : Set.new(enum)
    Set.new(to_a.reject { |element| other.include?(element) })
  end
  alias difference -

  def ^(enum)
    other = enum.is_a?(Set) ? enum : Set.new(enum)
    (self | other) - (self & other)
  end

  def subset?(set)
    size <= set.size && all? { |element| set.include?(element) }
  end
  alias <= subset?

  def superset?(set)
    set.subset?(self)
  end
  alias >= superset?

  def proper_subset?(set)
    size < set.size && subset?(set)
  end
  alias < proper_subset?

  def proper_superset?(set)
    set.proper_subset?(self)
  end
  alias > proper_superset?

  def disjoint?(set)
    none? { |element| set.include?(element) }
  end

  def intersect?(set)
    !disjoint?(set)
  end

  def ==(other)
    other.is_a?(Set) && size == other.size && subset?(other)
  end

  def eql?(other)
    other.is_a?(Set) && @hash.keys.eql?(other.to_a) || self == other && hash == other.hash
  end

  def hash
    to_a.map(&:hash).sort.hash
  end

  def inspect
    "#<Set: {#{to_a.map(&:inspect).join(', ')}}>"
  end
  alias to_s inspect
end

module Enumerable
  def to_set
    Set.new(self)
  end
end

class Array
  def to_set
    Set.new(self)
  end
end
