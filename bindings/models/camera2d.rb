# Ruby half of Camera2D; the native half is camera2d.cpp.
# offset= and target= copy coordinates into the existing views, which write the camera.

class Camera2D
  attr_reader :offset, :target, :rotation, :zoom

  def offset=(other)
    offset.x = other.x
    offset.y = other.y
    offset
  end

  def target=(other)
    target.x = other.x
    target.y = other.y
    target
  end

  def to_h
    { offset: offset.to_h, target: target.to_h, rotation: rotation, zoom: zoom }
  end

  # What p, puts and interpolation show: the class and its fields, the vectors as (x, y)
  def inspect
    pair = ->(v) { v ? "(#{v.x.inspect}, #{v.y.inspect})" : v.inspect }
    "#<#{self.class} offset=#{pair.(offset)} target=#{pair.(target)} " \
      "rotation=#{rotation.inspect} zoom=#{zoom.inspect}>"
  end
  alias to_s inspect
end
