# Ruby half of Vector2; the native half (storage, initialize, x=, y=) is vector2.cpp.
# Results of the arithmetic go through Vector2.new, so they hold single-precision values.

class Vector2
  attr_reader :x, :y

  def ==(other)
    self.x == other.x && self.y == other.y
  end

  def +(other)
    Vector2.new(self.x + other.x, self.y + other.y)
  end

  def -(other)
    Vector2.new(self.x - other.x, self.y - other.y)
  end
  alias :difference :-

  def scale(scalar)
    Vector2.new(self.x * scalar, self.y * scalar)
  end

  def length
    Math.sqrt(x**2 + y**2)
  end

  def to_h
    { x: x, y: y }
  end

  def to_a
    [x, y]
  end

  # What p, puts and interpolation show: the class and its fields
  def inspect
    "#<#{self.class} x=#{x.inspect} y=#{y.inspect}>"
  end
  alias to_s inspect
end
