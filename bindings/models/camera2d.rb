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
end
