# Ruby half of Image; the native half (storage, initialize, data, setters) is image.cpp.

class Image
  attr_reader :width, :height, :mipmaps, :format

  def to_h
    { width: width, height: height, mipmaps: mipmaps, format: format }
  end

  # What p, puts and interpolation show: the class and its fields
  def inspect
    "#<#{self.class} #{width.inspect}x#{height.inspect} mipmaps=#{mipmaps.inspect} format=#{format.inspect}>"
  end
  alias to_s inspect
end
