# check_collision_point_rec: all four edges count as inside; a negative size holds nothing.

def rect
  Rectangle.new(10, 10, 20, 20)
end

assert('points on each edge are inside, a fraction beyond is outside') do
  [[20, 20, true], [10, 10, true], [30, 15, true], [15, 30, true], [30, 30, true],
   [30.01, 15, false], [15, 30.01, false], [9.99, 15, false], [15, 9.99, false]].each do |x, y, inside|
    assert_equal inside, check_collision_point_rec(Vector2.new(x, y), rect), "point (#{x}, #{y})"
  end
end

assert('a rectangle with a negative width or height contains no point') do
  [Rectangle.new(10, 10, -20, 20), Rectangle.new(10, 10, 20, -20), Rectangle.new(10, 10, -20, -20)].each do |r|
    [[0, 0], [5, 5], [10, 10], [15, 15], [-5, 15]].each do |x, y|
      assert_false check_collision_point_rec(Vector2.new(x, y), r), "point (#{x}, #{y}) in #{r.to_h}"
    end
  end
end

assert('the native rectangle counts, as its setters change it') do
  r = rect
  r.x = 100
  assert_false check_collision_point_rec(Vector2.new(20, 20), r)
  assert_true check_collision_point_rec(Vector2.new(110, 20), r)
end

assert('wrong arguments raise from the parser') do
  assert_raise(TypeError) { check_collision_point_rec(Colour.new(0, 0, 0, 0), rect) }
  assert_raise(TypeError) { check_collision_point_rec(rect, Vector2.new(1, 1)) }
  assert_raise(ArgumentError) { check_collision_point_rec(Vector2.new(1, 1)) }
end
