# Ruby half of RenderTexture2D; the native half is render_texture2d.cpp.

class RenderTexture2D
  attr_reader :id, :texture, :depth

  def to_h
    { id: id, texture: texture, depth: depth }
  end

  # What p, puts and interpolation show: the class and its fields
  def inspect
    "#<#{self.class} id=#{id.inspect} texture=#{texture.inspect}>"
  end
  alias to_s inspect
end
