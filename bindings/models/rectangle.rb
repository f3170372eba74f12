# Ruby half of Rectangle; the native half is rectangle.cpp. No comparison, no arithmetic.

class Rectangle
  attr_reader :x, :y, :width, :height

  def to_h
    { x: x, y: y, width: width, height: height }
  end
end
