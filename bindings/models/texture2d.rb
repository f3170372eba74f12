# Ruby half of Texture2D; the native half is texture2d.cpp.

class Texture2D
  attr_reader :id, :width, :height, :mipmaps, :format

  def to_h
    { id: id, width: width, height: height, mipmaps: mipmaps, format: format }
  end

  # What p, puts and interpolation show: the class and its fields
  def inspect
    "#<#{self.class} id=#{id.inspect} #{width.inspect}x#{height.inspect}>"
  end
  alias to_s inspect
end
