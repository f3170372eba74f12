# The frame bracket and the drawing modes: argument checks and a few frames through each mode.

init_window(320, 240, 'drawing')

def camera
  Camera2D.new(Vector2.new(160, 120), Vector2.new(0, 0), 0, 1)
end

assert('arguments are checked before anything is drawn') do
  assert_raise(TypeError) { clear_background(Vector2.new(0, 0)) }
  assert_raise(TypeError) { clear_background(nil) }
  assert_raise(ArgumentError) { begin_drawing(1) }
  assert_raise(ArgumentError) { end_drawing(1) }
  assert_raise(ArgumentError) { end_mode2D(1) }
  assert_raise(ArgumentError) { end_scissor_mode(nil) }
  assert_raise(TypeError) { begin_mode2D(Vector2.new(0, 0)) }
  assert_raise(TypeError) { begin_mode2D(camera.dup) }
  assert_raise(ArgumentError) { begin_scissor_mode(0, 0, 10) }
  assert_raise(TypeError) { begin_scissor_mode(0, 0, 10, 'x') }
end

assert('a frame through every mode returns nil each step') do
  assert_nil begin_drawing
  assert_nil clear_background(RAYWHITE)
  assert_nil begin_mode2D(camera)
  draw_rectangle(0, 0, 10, 10, RED)
  assert_nil end_mode2D
  assert_nil begin_scissor_mode(10, 10, 100, 50)
  draw_circle(20, 20, 5, RED)
  assert_nil end_scissor_mode
  assert_nil begin_scissor_mode(0, 0, -5, -5)       # a negative box is kept out of GL
  assert_nil end_scissor_mode
  assert_nil end_drawing
end

assert('the camera is copied when the mode begins') do
  c = camera
  begin_drawing
  begin_mode2D(c)
  c.zoom = 3
  assert_equal 3.0, c.zoom
  end_mode2D
  begin_mode2D(c)
  end_mode2D
  end_drawing
end

assert('unbalanced brackets are not detected and do no harm') do
  end_drawing
  begin_drawing
  begin_mode2D(camera)
  begin_scissor_mode(0, 0, 10, 10)
  end_drawing
  begin_drawing
  end_scissor_mode
  end_mode2D
  end_drawing
end

close_window
