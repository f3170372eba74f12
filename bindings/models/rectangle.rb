# Ruby half of Rectangle; the native half is rectangle.cpp (with contains?, intersects?,
# intersection). No comparison, no arithmetic.

class Rectangle
  attr_reader :x, :y, :width, :height

  def to_h
    { x: x, y: y, width: width, height: height }
  end

  # What p, puts and interpolation show: the class and its fields
  def inspect
    "#<#{self.class} x=#{x.inspect} y=#{y.inspect} width=#{width.inspect} height=#{height.inspect}>"
  end
  alias to_s inspect
end
