# Ruby half of Image; the native half (storage, initialize, data, setters) is image.cpp.

class Image
  attr_reader :width, :height, :mipmaps, :format

  def to_h
    { width: width, height: height, mipmaps: mipmaps, format: format }
  end
end
