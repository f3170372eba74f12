# rand with a Range, warn and pp, as CRuby has them.

class Random
  # rand(1..6), rand(0.5...1.5): a value of the range from the same generator as rand(6) and
  # rand; nil for an empty range, as CRuby. Put in front of Kernel#rand, Random#rand and Random.rand.
  module RangeArgument
    def rand(max = 0)
      return super unless max.is_a?(Range)
      first = max.begin
      last = max.end
      if first.is_a?(Integer) && last.is_a?(Integer)
        count = last - first + (max.exclude_end? ? 0 : 1)
        count <= 0 ? nil : first + super(count)
      elsif first.is_a?(Numeric) && last.is_a?(Numeric)
        empty = last < first || (max.exclude_end? && last == first)
        empty ? nil : first + super(0) * (last - first)
      else
        raise TypeError, 'no implicit conversion of Range into Integer'
      end
    end
  end

  prepend RangeArgument
  singleton_class.prepend RangeArgument
end
Object.prepend Random::RangeArgument

module Kernel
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
