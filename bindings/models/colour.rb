# Ruby half of Colour; the native half is colour.cpp.
# == compares the mirrors channel by channel, stopping at the first that differs.
# The build appends the predefined colours from engine/include/constants/colours.def.

class Colour
  attr_reader :red, :green, :blue, :alpha

  def ==(other)
    self.red == other.red && self.green == other.green &&
      self.blue == other.blue && self.alpha == other.alpha
  end

  def to_h
    { red: red, green: green, blue: blue, alpha: alpha }
  end

  # What p, puts and interpolation show: the class and its fields
  def inspect
    "#<#{self.class} r=#{red.inspect} g=#{green.inspect} b=#{blue.inspect} a=#{alpha.inspect}>"
  end
  alias to_s inspect
end
