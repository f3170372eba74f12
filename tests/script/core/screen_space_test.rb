# World and screen points under a 2D camera.

def zoom2
  Camera2D.new(Vector2.new(0, 0), Vector2.new(0, 0), 0.0, 2.0)
end

assert('a zoom of 2 doubles world points on screen and halves them back') do
  screen = get_world_to_screen2D(Vector2.new(10, 10), zoom2)
  assert_kind_of Vector2, screen
  assert_equal 20.0, screen.x
  assert_equal 20.0, screen.y
  world = get_screen_to_world2D(Vector2.new(20, 20), zoom2)
  assert_equal 10.0, world.x
  assert_equal 10.0, world.y
end

assert('offset, target and rotation: the target lands on the offset, turned clockwise') do
  camera = Camera2D.new(Vector2.new(640, 360), Vector2.new(100, 50), 90.0, 1.0)
  on_offset = get_world_to_screen2D(Vector2.new(100, 50), camera)
  assert_float 640.0, on_offset.x, 1e-3
  assert_float 360.0, on_offset.y, 1e-3
  right_of_target = get_world_to_screen2D(Vector2.new(110, 50), camera)
  assert_float 640.0, right_of_target.x, 1e-3
  assert_float 370.0, right_of_target.y, 1e-3
  back = get_screen_to_world2D(right_of_target, camera)
  assert_float 110.0, back.x, 1e-3
  assert_float 50.0, back.y, 1e-3
end

assert('every call answers a new vector and leaves its arguments alone') do
  point = Vector2.new(3, 4)
  a = get_world_to_screen2D(point, zoom2)
  b = get_world_to_screen2D(point, zoom2)
  assert_false a.equal?(b)
  assert_false a.equal?(point)
  a.x = 99
  assert_equal 6.0, b.x
  assert_equal 3.0, point.x
end

assert('swapped or missing arguments raise from the parser') do
  assert_raise(TypeError) { get_world_to_screen2D(zoom2, Vector2.new(1, 1)) }
  assert_raise(TypeError) { get_screen_to_world2D(Vector2.new(1, 1), Vector2.new(1, 1)) }
  assert_raise(TypeError) { get_world_to_screen2D(nil, zoom2) }
  assert_raise(ArgumentError) { get_world_to_screen2D(Vector2.new(1, 1)) }
end
