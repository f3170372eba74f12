# Ruby half of Vector2; the native half is vector2.cpp (storage, initialize, x=, y=) and
# vector2_maths.cpp (the operators and the maths). scale's result goes through Vector2.new, so
# it holds single-precision values.

class Vector2
  attr_reader :x, :y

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
