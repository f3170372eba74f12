# Every shape method with good and bad arguments, in a real window. What the shapes look like is
# checked pixel by pixel in tests/unit/render_shapes_test.cpp.

init_window(320, 240, 'shapes')

V = Vector2.new(100, 100)
W = Vector2.new(150, 120)
U = Vector2.new(120, 160)
R = Rectangle.new(20, 20, 60, 40)
C = Colour.new(200, 100, 50, 255)
D = Colour.new(0, 0, 0, 128)

# method, good arguments
SHAPES = [
  [:draw_circle, [100, 100, 20.0, C]],
  [:draw_circle_v, [V, 20.0, C]],
  [:draw_circle_sector, [V, 20.0, 0.0, 90.0, 10, C]],
  [:draw_circle_sector_lines, [V, 20.0, 0.0, 90.0, 10, C]],
  [:draw_circle_gradient, [100, 100, 20.0, C, D]],
  [:draw_circle_lines, [100, 100, 20.0, C]],
  [:draw_ellipse, [100, 100, 20.0, 10.0, C]],
  [:draw_ellipse_lines, [100, 100, 20.0, 10.0, C]],
  [:draw_line, [0, 0, 100, 100, C]],
  [:draw_line_v, [V, W, C]],
  [:draw_line_ex, [V, W, 3.0, C]],
  [:draw_line_bezier, [V, W, 2.0, C]],
  [:draw_line_bezier_quad, [V, W, U, 2.0, C]],
  [:draw_line_strip, [[V, W, U], C]],
  [:draw_pixel, [5, 5, C]],
  [:draw_pixel_v, [V, C]],
  [:draw_rectangle, [10, 20, 30, 40, C]],
  [:draw_rectangle_rec, [R, C]],
  [:draw_rectangle_pro, [R, V, 45.0, C]],
  [:draw_rectangle_gradient_v, [10, 20, 30, 40, C, D]],
  [:draw_rectangle_gradient_h, [10, 20, 30, 40, C, D]],
  [:draw_rectangle_gradient_ex, [R, C, D, C, D]],
  [:draw_rectangle_lines, [10, 20, 30, 40, C]],
  [:draw_rectangle_lines_ex, [R, 3, C]],
  [:draw_rectangle_rounded, [R, 0.5, 8, C]],
  [:draw_rectangle_rounded_lines, [R, 0.5, 8, 2, C]],
  [:draw_ring, [V, 10.0, 20.0, 0.0, 360.0, 36, C]],
  [:draw_ring_lines, [V, 10.0, 20.0, 0.0, 360.0, 36, C]],
  [:draw_triangle, [V, U, W, C]],
  [:draw_triangle_lines, [V, U, W, C]],
  [:draw_triangle_fan, [[V, U, W], C]],
  [:draw_triangle_strip, [[V, U, W], C]],
  [:draw_poly, [V, 6, 20.0, 0.0, C]],
  [:draw_poly_lines, [V, 6, 20.0, 0.0, C]]
]

begin_drawing
clear_background(BLACK)

assert('every shape method draws with good arguments and answers nil') do
  SHAPES.each do |name, args|
    assert_nil send(name, *args), name.to_s
  end
end

assert('every shape method rejects a missing and an extra argument') do
  SHAPES.each do |name, args|
    assert_raise(ArgumentError, 'wrong number of arguments') { send(name, *args[0...-1]) }
    assert_raise(ArgumentError, 'wrong number of arguments') { send(name, *args, C) }
  end
end

assert('a wrapper of the wrong class is refused, and nil where a number belongs') do
  SHAPES.each do |name, args|
    wrong = args.dup
    wrong[-1] = V                               # a Vector2 where the colour goes
    assert_raise(TypeError, 'Color') { send(name, *wrong) }
    i = args.index { |a| a.kind_of?(Numeric) }
    next unless i
    wrong = args.dup
    wrong[i] = nil
    assert_raise(TypeError) { send(name, *wrong) }
  end
end

assert('numbers convert as the parser says') do
  assert_nil draw_rectangle(10.7, 20.2, 30.9, 40.5, C)    # truncated toward zero
  assert_nil draw_circle(100, 100, 20, C)                 # an Integer radius
  assert_nil draw_rectangle_lines_ex(R, 2.9, C)           # an integer thickness
  assert_raise(TypeError) { draw_circle(100, 100, '20', C) }
  assert_raise(FloatDomainError) { draw_rectangle(0.0 / 0.0, 0, 1, 1, C) }
end

assert('draw_line_strip: short strips draw nothing, bad elements raise first') do
  assert_nil draw_line_strip([], C)
  assert_nil draw_line_strip([V], C)
  assert_nil draw_line_strip([V, W, U], C)
  assert_raise(TypeError) { draw_line_strip([V, 5], C) }
  assert_raise(TypeError, 'Vector2') { draw_line_strip([V, C], C) }
  assert_raise(TypeError) { draw_line_strip([V, V.dup], C) }
  assert_raise(TypeError, 'Array') { draw_line_strip(V, C) }
  assert_raise(TypeError) { draw_line_strip(nil, C) }
end

assert('fans and strips: fewer than three points draw nothing, bad elements raise first') do
  %i[draw_triangle_fan draw_triangle_strip].each do |name|
    assert_nil send(name, [], C)
    assert_nil send(name, [V, W], C)
    assert_raise(TypeError, 'Vector2') { send(name, [V, W, C], C) }
    assert_raise(TypeError) { send(name, [V, W, U.dup], C) }
    assert_raise(TypeError, 'Array') { send(name, V, C) }
  end
end

assert('out-of-range sizes and counts go through without harm') do
  assert_nil draw_rectangle(10, 10, -20, 20, C)
  assert_nil draw_circle(100, 100, -5, C)
  assert_nil draw_circle_sector(V, 20.0, 0.0, 360.0, 0, C)
  assert_nil draw_circle_sector(V, 20.0, 0.0, 1.0e9, 2_000_000_000, C)
  assert_nil draw_ring(V, 20.0, 10.0, 90.0, 0.0, -3, C)
  assert_nil draw_ring_lines(V, 0.0, 0.0, 0.0, 0.0, 0, C)
  assert_nil draw_rectangle_rounded(R, 1.0e9, -1, C)
  assert_nil draw_rectangle_rounded_lines(R, 0.0, 0, -4, C)
  assert_nil draw_line_ex(V, V, 3.0, C)
  assert_nil draw_line_bezier(V, W, 1.0e6, C)
  assert_nil draw_circle(0, 0, 1.0e30, C)
  assert_nil draw_line_strip(Array.new(40_000) { |i| Vector2.new(i % 320, i % 240) }, C)
  assert_nil draw_triangle_fan(Array.new(40_000) { |i| Vector2.new(i % 320, i % 240) }, C)
  assert_nil draw_triangle_strip(Array.new(40_000) { |i| Vector2.new(i % 320, i % 240) }, C)
  [-5, 0, 2, 2_000_000_000].each do |sides|
    assert_nil draw_poly(V, sides, 20.0, 0.0, C)
    assert_nil draw_poly_lines(V, sides, 20.0, 0.0, C)
  end
  assert_nil draw_poly(V, 5, -20.0, 1.0e30, C)
end

end_drawing
close_window
