# Camera2D: the offset and target views write through to the camera's structure.

def camera
  Camera2D.new(Vector2.new(640, 360), Vector2.new(0, 0), 0, 1)
end

assert('a new camera mirrors its fields') do
  c = camera
  assert_equal 640.0, c.offset.x
  assert_equal 1.0, c.zoom
  assert_equal 0.0, c.rotation
  assert_equal({ offset: { x: 640.0, y: 360.0 }, target: { x: 0.0, y: 0.0 }, rotation: 0.0, zoom: 1.0 }, c.to_h)
  assert_equal [:offset, :target, :rotation, :zoom], c.to_h.keys
end

assert('writing a view moves the camera') do
  c = camera
  c.offset.x = 100
  assert_equal 100.0, c.offset.x
  # The world point at the target appears at the offset.
  screen = get_world_to_screen2D(Vector2.new(0, 0), c) if respond_to?(:get_world_to_screen2D)
  assert_equal [100.0, 360.0], [screen.x, screen.y] if screen
end

assert('offset= copies into the same view object') do
  c = camera
  view = c.offset
  answer = c.send(:offset=, Vector2.new(10, 20))
  assert_same view, c.offset
  assert_same view, answer
  assert_equal [10.0, 20.0], [c.offset.x, c.offset.y]
  c.target = Rectangle.new(3, 4, 0, 0)
  assert_equal [3.0, 4.0], [c.target.x, c.target.y]
  assert_raise(NoMethodError) { c.target = 5 }
end

assert('the vectors given to new are only read') do
  given = Vector2.new(640, 360)
  c = Camera2D.new(given, Vector2.new(0, 0), 0, 1)
  given.x = 1
  assert_equal 640.0, c.offset.x
end

assert('views of a camera outlive the camera object') do
  view = camera.target
  GC.start
  view.x = 12
  assert_equal 12.0, view.x
end

assert('initialize run again gives new views and leaves the old ones usable') do
  c = camera
  old = c.offset
  c.send(:initialize, Vector2.new(1, 2), Vector2.new(3, 4), 45, 2)
  assert_not_equal old.object_id, c.offset.object_id
  assert_equal [1.0, 2.0, 45.0, 2.0], [c.offset.x, c.offset.y, c.rotation, c.zoom]
  assert_equal 640.0, old.x
  old.x = 5
  assert_equal 1.0, c.offset.x
  GC.start
end

assert('a camera given the wrong kinds of argument raises before anything is made') do
  assert_raise(TypeError, 'Data') { Camera2D.new(1, 2, 0, 1) }
  assert_raise(TypeError, 'Color') { Camera2D.new(Colour.new(1, 2, 3, 4), Vector2.new(0, 0), 0, 1) }
  assert_raise(TypeError) { Camera2D.new(Vector2.new(0, 0), Vector2.new(0, 0), nil, 1) }
  assert_raise(ArgumentError) { Camera2D.new(Vector2.new(0, 0), Vector2.new(0, 0), 0) }
end

assert('many cameras collected in any order') do
  views = []
  200.times { |i| c = camera; views << (i % 2 == 0 ? c.offset : c.target) }
  GC.start
  views.clear
  GC.start
  assert_true true
end

assert('initialize run again finds the old views whatever the script did to @offset and @target') do
  [[:@offset, :offset], [:@target, :target]].each do |mirror, reader|
    c = Camera2D.new(Vector2.new(1, 2), Vector2.new(3, 4), 0, 1)
    old = c.send(reader)
    c.instance_variable_set(mirror, nil)
    c.send(:initialize, Vector2.new(5, 6), Vector2.new(7, 8), 0, 1)
    # A camera made now is likely to get the released structure's memory.
    other = Camera2D.new(Vector2.new(0, 0), Vector2.new(0, 0), 0, 1)
    old.x = 42
    GC.start
    assert_equal 42.0, old.x
    moved = get_world_to_screen2D(Vector2.new(7, 8), c)
    assert_equal [5.0, 6.0], [moved.x, moved.y], "#{mirror}: the camera initialised again"
    still = get_world_to_screen2D(Vector2.new(0, 0), other)
    assert_equal [0.0, 0.0], [still.x, still.y], "#{mirror}: a camera made afterwards"
  end
end
