# Integer and Float methods CRuby has and mruby 3.1 lacks: odd?, even?, digits, fdiv, pow with
# a modulus, gcd, lcm, round/floor/ceil to tens and hundreds (negative digits), clamp with a
# Range, and Integer#chr beyond 255.

module Comparable
  # clamp(min, max) or clamp(range); an end left open (nil) does not clamp.
  def clamp(min, max = nil)
    if max.nil? && min.is_a?(Range)
      range = min
      raise ArgumentError, 'cannot clamp with an exclusive range' if range.exclude_end? && !range.end.nil?
      min = range.begin
      max = range.end
    end
    if !min.nil? && !max.nil? && (min <=> max) > 0
      raise ArgumentError, 'min argument must be less than or equal to max argument'
    end
    return min if !min.nil? && (self <=> min) < 0
    return max if !max.nil? && (self <=> max) > 0
    self
  end
end

class Integer
  def odd?
    self & 1 == 1
  end

  def even?
    self & 1 == 0
  end

  # The digits, least significant first: 1234.digits == [4, 3, 2, 1].
  def digits(base = 10)
    raise TypeError, "wrong argument type #{base.class} (expected Integer)" unless base.is_a?(Integer)
    raise ArgumentError, "invalid radix #{base}" if base < 2
    raise Math::DomainError, 'out of domain' if self < 0
    return [0] if self == 0
    result = []
    n = self
    while n > 0
      result << n % base
      n /= base
    end
    result
  end

  def fdiv(other)
    to_f / other
  end

  # pow(b) is self ** b; pow(b, m) is (self ** b) % m without the huge power.
  def pow(exponent, modulus = nil)
    return self**exponent if modulus.nil?
    unless exponent.is_a?(Integer) && modulus.is_a?(Integer)
      raise TypeError, 'Integer#pow() 2nd argument not allowed unless all arguments are integers'
    end
    raise RangeError, 'Integer#pow() 1st argument cannot be negative when 2nd argument specified' if exponent < 0
    raise ZeroDivisionError, 'divided by 0' if modulus == 0
    result = 1 % modulus
    base = self % modulus
    while exponent > 0
      result = (result * base) % modulus if exponent.odd?
      base = (base * base) % modulus
      exponent >>= 1
    end
    result
  end

  def gcd(other)
    raise TypeError, "not an integer" unless other.is_a?(Integer)
    a = abs
    b = other.abs
    a, b = b, a % b while b != 0
    a
  end

  def lcm(other)
    return 0 if self == 0 || other == 0
    (self / gcd(other) * other).abs
  end

  # round, floor, ceil and truncate with negative digits work on tens, hundreds...:
  # 1250.round(-2) == 1300 (halves away from zero), 1299.floor(-2) == 1200.
  [:round, :floor, :ceil, :truncate].each do |name|
    original = instance_method(name)
    define_method(name) do |*args|
      digits = args[0]
      return original.bind(self).call(*args) unless digits.is_a?(Integer) && digits < 0
      unit = 10**-digits
      low = self - self % unit                    # towards minus infinity
      case name
      when :floor then low
      when :ceil then low == self ? self : low + unit
      when :truncate then self < 0 && low != self ? low + unit : low
      else
        rest = self - low
        if rest * 2 > unit || (rest * 2 == unit && self > 0) then low + unit
        else low
        end
      end
    end
  end

  # A code point beyond 255 gives its UTF-8 character (where CRuby raises without an encoding);
  # 0..255 give one byte, as before. chr(Encoding::UTF_8) or chr('UTF-8') always UTF-8.
  alias_method :mruby_chr, :chr
  private :mruby_chr

  def chr(encoding = nil)
    return mruby_chr(encoding.to_s) unless encoding.nil?
    self > 255 ? mruby_chr('UTF-8') : mruby_chr
  end
end

class Float
  def fdiv(other)
    self / other
  end
end

# The encodings Integer#chr names. mruby's strings are UTF-8 text (or bytes); there is no
# transcoding.
class Encoding
  attr_reader :name

  def initialize(name)
    @name = name
  end

  def to_s
    @name
  end

  def inspect
    "#<Encoding:#{@name}>"
  end

  UTF_8 = new('UTF-8')
  ASCII_8BIT = BINARY = new('ASCII-8BIT')
end
