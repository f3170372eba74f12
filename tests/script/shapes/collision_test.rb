# The collision tests: check_collision_point_rec (all four edges count as inside; a negative size
# holds nothing), the other check_collision_* methods and get_collision_rec against the library's
# edges, and the Rectangle methods that answer the same.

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

def v(x, y) = Vector2.new(x, y)
def r(x, y, w, h) = Rectangle.new(x, y, w, h)

# [label, call, expected]: the library's documented edges for each test
COLLISIONS = [
  ['recs overlapping',                 -> { check_collision_recs(r(0, 0, 10, 10), r(5, 5, 10, 10)) }, true],
  ['recs one inside the other',        -> { check_collision_recs(r(0, 0, 10, 10), r(2, 2, 2, 2)) }, true],
  ['recs touching along an edge',      -> { check_collision_recs(r(0, 0, 10, 10), r(10, 0, 10, 10)) }, false],
  ['recs touching at a corner',        -> { check_collision_recs(r(0, 0, 10, 10), r(10, 10, 5, 5)) }, false],
  ['recs apart',                       -> { check_collision_recs(r(0, 0, 10, 10), r(20, 0, 5, 5)) }, false],
  ['circles overlapping',              -> { check_collision_circles(v(0, 0), 5, v(8, 0), 5) }, true],
  ['circles touching',                 -> { check_collision_circles(v(0, 0), 5, v(6, 8), 5) }, true],
  ['circles apart',                    -> { check_collision_circles(v(0, 0), 5, v(6, 8), 4.9) }, false],
  ['circle over a rectangle edge',     -> { check_collision_circle_rec(v(15, 5), 5.5, r(0, 0, 10, 10)) }, true],
  ['circle touching an edge',          -> { check_collision_circle_rec(v(15, 5), 5, r(0, 0, 10, 10)) }, true],
  ['circle short of an edge',          -> { check_collision_circle_rec(v(15, 5), 4.9, r(0, 0, 10, 10)) }, false],
  ['circle centre inside',             -> { check_collision_circle_rec(v(5, 5), 1, r(0, 0, 10, 10)) }, true],
  ['circle reaching a corner',         -> { check_collision_circle_rec(v(13, 14), 5, r(0, 0, 10, 10)) }, true],
  ['circle near a corner, not on it',  -> { check_collision_circle_rec(v(13, 14), 4.9, r(0, 0, 10, 10)) }, false],
  # the circle reaches x 10.8, inside the rectangle's right edge at 11: a centre taken in whole
  # pixels (5 rather than 5.5) would miss it
  ['circle over the right edge of an odd-sized rectangle', -> { check_collision_circle_rec(v(15.8, 0.5), 5, r(0, 0, 11, 1)) }, true],
  ['point inside a circle',            -> { check_collision_point_circle(v(3, 3), v(0, 0), 5) }, true],
  ['point on a circle',                -> { check_collision_point_circle(v(3, 4), v(0, 0), 5) }, true],
  ['point outside a circle',           -> { check_collision_point_circle(v(3, 4.1), v(0, 0), 5) }, false],
  ['point inside a triangle',          -> { check_collision_point_triangle(v(2, 2), v(0, 0), v(0, 10), v(10, 0)) }, true],
  ['point inside, corners clockwise',  -> { check_collision_point_triangle(v(2, 2), v(0, 0), v(10, 0), v(0, 10)) }, true],
  ['point on a triangle edge',         -> { check_collision_point_triangle(v(0, 5), v(0, 0), v(0, 10), v(10, 0)) }, false],
  ['point outside a triangle',         -> { check_collision_point_triangle(v(6, 6), v(0, 0), v(0, 10), v(10, 0)) }, false],
  ['point and a flat triangle',        -> { check_collision_point_triangle(v(1, 1), v(0, 0), v(1, 1), v(2, 2)) }, false],
]

assert('collision tests against the library edges') do
  COLLISIONS.each do |label, call, expected|
    assert_equal expected, call.call, label
  end
end

# [label, four end points, expected point or nil]
SEGMENTS = [
  ['crossing',                     [v(0, 0), v(10, 10), v(0, 10), v(10, 0)], [5, 5]],
  ['meeting at an end',            [v(0, 0), v(10, 0), v(10, 0), v(10, 10)], [10, 0]],
  ['a T',                          [v(0, 5), v(10, 5), v(4, 0), v(4, 5)], [4, 5]],
  ['lines that would cross beyond the ends', [v(0, 0), v(1, 1), v(0, 10), v(10, 0)], nil],
  ['parallel',                     [v(0, 0), v(10, 0), v(0, 1), v(10, 1)], nil],
  ['on one line, overlapping',     [v(0, 0), v(10, 0), v(5, 0), v(15, 0)], nil],
  ['a point for a segment',        [v(0, 0), v(0, 0), v(0, 0), v(5, 5)], nil],
]

assert('check_collision_lines answers the meeting point or nil') do
  SEGMENTS.each do |label, ends, expected|
    point = check_collision_lines(*ends)
    if expected.nil?
      assert_nil point, label
    else
      assert_kind_of Vector2, point
      assert_equal expected.map(&:to_f), point.to_a, label
    end
  end
end

# [label, first, second, expected [x, y, width, height]]
OVERLAPS = [
  ['corner overlap',      r(0, 0, 10, 10), r(5, 6, 10, 10), [5, 6, 5, 4]],
  ['one inside another',  r(0, 0, 10, 10), r(2, 3, 4, 5),   [2, 3, 4, 5]],
  ['a band across',       r(0, 4, 20, 2),  r(5, 0, 3, 20),  [5, 4, 3, 2]],
  ['touching',            r(0, 0, 10, 10), r(10, 0, 5, 5),  [0, 0, 0, 0]],
  ['apart',               r(0, 0, 10, 10), r(50, 50, 5, 5), [0, 0, 0, 0]],
]

assert('get_collision_rec answers the shared area, zeros when none; Rectangle#intersection nil') do
  OVERLAPS.each do |label, first, second, expected|
    shared = get_collision_rec(first, second)
    assert_kind_of Rectangle, shared
    assert_equal expected.map(&:to_f), [shared.x, shared.y, shared.width, shared.height], label
    assert_equal expected.map(&:to_f), [get_collision_rec(second, first).x, get_collision_rec(second, first).y,
                                        get_collision_rec(second, first).width, get_collision_rec(second, first).height], "#{label}, swapped"
    method_result = first.intersection(second)
    if expected[2] > 0
      assert_equal shared.to_h, method_result.to_h, label
    else
      assert_nil method_result, label
    end
    assert_equal expected[2] > 0, first.intersects?(second), label
  end
end

assert('Rectangle#contains? is check_collision_point_rec') do
  [[20, 20], [10, 10], [30, 30], [30.01, 15], [5, 5]].each do |x, y|
    assert_equal check_collision_point_rec(v(x, y), rect), rect.contains?(v(x, y)), "point (#{x}, #{y})"
  end
end

assert('wrong arguments of the new tests raise from the parser') do
  assert_raise(TypeError) { check_collision_recs(rect, v(1, 1)) }
  assert_raise(TypeError) { check_collision_circles(v(0, 0), nil, v(1, 1), 1) }
  assert_raise(TypeError) { check_collision_lines(v(0, 0), v(1, 1), v(0, 1), rect) }
  assert_raise(ArgumentError) { check_collision_point_triangle(v(0, 0), v(1, 1), v(0, 1)) }
  assert_raise(TypeError) { rect.contains?(rect) }
  assert_raise(TypeError) { rect.intersects?(v(1, 1)) }
  assert_raise(TypeError) { rect.dup.intersection(rect) }
end
