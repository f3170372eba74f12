# rand with a Range, warn and pp, as CRuby has them.

class Random
  # A value of an Integer or Float range, drawn by the block: block.call(count) gives 0...count,
  # block.call(0) a Float in [0, 1). nil for an empty range, as CRuby.
  def self.value_in(range)
    first = range.begin
    last = range.end
    if first.is_a?(Integer) && last.is_a?(Integer)
      count = last - first + (range.exclude_end? ? 0 : 1)
      count <= 0 ? nil : first + yield(count)
    elsif first.is_a?(Numeric) && last.is_a?(Numeric)
      empty = last < first || (range.exclude_end? && last == first)
      empty ? nil : first + yield(0) * (last - first)
    else
      raise TypeError, 'no implicit conversion of Range into Integer'
    end
  end

  # rand(1..6), rand(0.5...1.5): from the same generator as rand(6) and rand. (Aliases rather
  # than a prepended module: a module prepended to Object breaks super in define_method blocks.)
  alias_method :mruby_rand, :rand

  def rand(max = 0)
    max.is_a?(Range) ? Random.value_in(max) { |n| mruby_rand(n) } : mruby_rand(max)
  end

  class << self
    alias_method :mruby_rand, :rand

    def rand(max = 0)
      max.is_a?(Range) ? value_in(max) { |n| mruby_rand(n) } : mruby_rand(max)
    end
  end
end

module Kernel
  # Kernel#rand and Random.rand draw from the same default generator.
  def rand(max = 0)
    Random.rand(max)
  end

  # Each message on its own line on standard error; nothing without one.
  def warn(*messages, uplevel: nil)
    messages.flatten.each do |message|
      text = message.to_s
      $stderr.write(text.end_with?("\n") ? text : "#{text}\n")
    end
    nil
  end

  def pp(*objects)
    p(*objects)
  end
end
