# ENV's Hash-like methods, built on ENV[], ENV[]=, ENV.delete and ENV.keys.

class << ENV
  include Enumerable

  # fetch(name) raises KeyError when unset; fetch(name, default) or fetch(name) { |name| }
  # answers the default instead.
  def fetch(name, *default, &block)
    raise ArgumentError, "wrong number of arguments (given #{default.size + 1}, expected 1..2)" if default.size > 1
    value = self[name]
    return value unless value.nil?
    return block.call(name) if block
    return default.first unless default.empty?
    raise KeyError, "key not found: #{name.inspect}"
  end

  def key?(name)
    !self[name].nil?
  end
  alias has_key? key?
  alias include? key?
  alias member? key?

  def values
    keys.map { |name| self[name] }
  end

  def each
    return to_h.each unless block_given?
    to_h.each { |name, value| yield name, value }
    self
  end
  alias each_pair each

  def to_h
    hash = {}
    keys.each do |name|
      value = self[name]
      hash[name] = value unless value.nil?
    end
    hash
  end
  alias to_hash to_h

  def size
    keys.size
  end
  alias length size

  def empty?
    keys.empty?
  end

  def inspect
    to_h.inspect
  end

  def to_s
    'ENV'
  end
end
