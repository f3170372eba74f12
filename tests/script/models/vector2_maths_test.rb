# Vector2 maths, Colour#fade: results against hand-computed values, the documented edge cases
# (zero vectors, angles in degrees, division by zero) and the operands each method refuses.

def v(x, y) = Vector2.new(x, y)

def assert_vector(expected, actual, label, tolerance = 1e-6)
  assert_kind_of Vector2, actual
  ok = (actual.x - expected[0]).abs <= tolerance && (actual.y - expected[1]).abs <= tolerance
  flunk "#{label}: expected #{expected.inspect}, got #{actual.to_a.inspect}" unless ok
end

# [label, computed result, expected [x, y]]
VECTOR_CASES = [
  ['* a number',                 -> { v(3, 4) * 2 },                              [6, 8]],
  ['* a Float',                  -> { v(3, 4) * 0.5 },                            [1.5, 2]],
  ['* a Vector2, per component', -> { v(3, 4) * v(2, -3) },                       [6, -12]],
  ['/ a number',                 -> { v(3, 4) / 2 },                              [1.5, 2]],
  ['/ a Vector2, per component', -> { v(3, 4) / v(3, -2) },                       [1, -2]],
  ['unary minus',                -> { -v(3, -4) },                                [-3, 4]],
  ['normalize',                  -> { v(3, 4).normalize },                        [0.6, 0.8]],
  ['normalize a zero vector',    -> { v(0, 0).normalize },                        [0, 0]],
  ['rotate 90 degrees',          -> { v(1, 0).rotate(90) },                       [0, 1]],
  ['rotate -180 degrees',        -> { v(2, 1).rotate(-180) },                     [-2, -1]],
  ['lerp half way',              -> { v(0, 10).lerp(v(10, 20), 0.5) },            [5, 15]],
  ['lerp 0 and 1 are the ends',  -> { v(1, 2).lerp(v(7, 9), 1) },                 [7, 9]],
  ['lerp beyond 1 extrapolates', -> { v(0, 0).lerp(v(2, 0), 2) },                 [4, 0]],
  ['move_towards a far target',  -> { v(0, 0).move_towards(v(10, 0), 3) },        [3, 0]],
  ['move_towards a diagonal',    -> { v(0, 0).move_towards(v(30, 40), 5) },       [3, 4]],
  ['move_towards lands on a near target', -> { v(0, 0).move_towards(v(1, 1), 5) }, [1, 1]],
  ['move_towards the same point', -> { v(2, 2).move_towards(v(2, 2), 1) },        [2, 2]],
  ['move_towards a negative step moves away', -> { v(0, 0).move_towards(v(10, 0), -2) }, [-2, 0]],
]

assert('vector results against hand-computed values') do
  VECTOR_CASES.each { |label, compute, expected| assert_vector(expected, compute.call, label) }
end

# [label, computed result, expected Float]
SCALAR_CASES = [
  ['dot',                         -> { v(3, 4).dot(v(2, -1)) },         2.0],
  ['dot of perpendiculars',       -> { v(1, 0).dot(v(0, 5)) },          0.0],
  ['cross',                       -> { v(3, 4).cross(v(1, 0)) },        -4.0],
  ['cross of parallels',          -> { v(2, 2).cross(v(3, 3)) },        0.0],
  ['length_sqr',                  -> { v(3, 4).length_sqr },            25.0],
  ['distance',                    -> { v(1, 1).distance(v(4, 5)) },     5.0],
  ['angle to the right is 0',     -> { v(0, 0).angle(v(5, 0)) },        0.0],
  ['angle downwards is 90',       -> { v(0, 0).angle(v(0, 5)) },        90.0],
  ['angle upwards is 270, not -90', -> { v(0, 0).angle(v(0, -5)) },    270.0],
  ['angle to the left is 180',    -> { v(1, 1).angle(v(-4, 1)) },       180.0],
  ['angle of one point is 0',     -> { v(2, 3).angle(v(2, 3)) },        0.0],
]

assert('scalar results against hand-computed values') do
  SCALAR_CASES.each do |label, compute, expected|
    result = compute.call
    assert_kind_of Float, result
    flunk "#{label}: expected #{expected}, got #{result}" unless (result - expected).abs < 1e-9
  end
end

assert('results are new single-precision vectors and leave the operands alone') do
  a = v(0.1, 3)
  b = a * 1
  assert_false a.equal?(b)
  assert_equal 0.10000000149011612, (a * 1).x
  assert_equal 0.10000000149011612, (v(0.2, 0) / 2).x
  c = -a
  c.x = 9
  assert_equal 0.10000000149011612, a.x
  assert_equal [0.10000000149011612, 3.0], a.to_a
end

assert('pos + vel * dt reads as it should') do
  pos = v(100, 50)
  vel = v(60, -30)
  pos += vel * 0.5
  assert_equal [130.0, 35.0], pos.to_a
end

# Anything that answers x and y, as +, - and == have always taken it
class PlainPoint
  attr_reader :x, :y

  def initialize(x, y)
    @x = x
    @y = y
  end
end

# A Vector2 whose reader answers something other than its mirror
class DoubledX < Vector2
  def x = super * 2
end

# [label, computed result, expected [x, y]]
READER_CASES = [
  ['+ a Rectangle',                    -> { v(1, 2) + Rectangle.new(10, 20, 5, 5) },  [11, 22]],
  ['- a point of another class',       -> { v(1, 2) - PlainPoint.new(4, 0.5) },        [-3, 1.5]],
  ['difference of a point',            -> { v(1, 2).difference(PlainPoint.new(1, 1)) }, [0, 1]],
  ['a subclass reader on the left',    -> { DoubledX.new(1, 2) + v(1, 1) },            [3, 3]],
  ['a subclass reader on the right',   -> { v(1, 1) - DoubledX.new(1, 2) },            [-1, -1]],
  ['a singleton reader',               -> { s = v(1, 2); def s.y = 10.0; s + v(0, 0) }, [1, 10]],
  ['a copy made with dup keeps its mirrors', -> { v(1, 2).dup + v(1, 1) },             [2, 3]],
]

assert('+, - and difference take anything that answers x and y, through its readers') do
  READER_CASES.each do |label, compute, expected|
    result = compute.call
    assert_equal Vector2, result.class, label
    assert_vector(expected, result, label)
  end
end

assert('+ and - round as Vector2.new of the summed readers does') do
  values = (0...200).map { |i| (i * 7919 % 1000 - 500) / 7.3 + i * 1e-9 }
  values.each_slice(4) do |ax, ay, bx, by|
    a = v(ax, ay)
    b = v(bx, by)
    assert_equal Vector2.new(a.x + b.x, a.y + b.y).to_a, (a + b).to_a
    assert_equal Vector2.new(a.x - b.x, a.y - b.y).to_a, (a - b).to_a
  end
end

assert('== compares the readers of anything that answers x and y') do
  assert_true v(1, 2) == v(1, 2)
  assert_false v(1, 2) == v(2, 2)
  assert_true v(1, 2) != v(1, 3)
  assert_true v(1, 2) == PlainPoint.new(1, 2)
  assert_false v(1, 2) == PlainPoint.new(1, '2')
  assert_true DoubledX.new(1, 2) == v(2, 2)
  assert_true v(Float::NAN, 0) == v(Float::NAN, 0), 'a NaN equals itself, as the interpreter compares Floats'
  assert_true v(0.0, 1) == v(-0.0, 1)
  nan = v(Float::NAN, 1)
  assert_true nan == PlainPoint.new(nan.x, 1), 'through the readers too'
  assert_true [v(5, 6)].include?(v(5, 6))
end

# [label, call, error] raised as the readers and operators raise it
READER_ERRORS = [
  ['+ a number',                 -> { v(1, 2) + 5 },                       NoMethodError],
  ['- nil',                      -> { v(1, 2) - nil },                     NoMethodError],
  ['== a number',                -> { v(1, 2) == 5 },                      NoMethodError],
  ['+ a point holding a String', -> { v(1, 2) + PlainPoint.new('1', 2) },  TypeError],
  ['- a point holding nil',      -> { v(1, 2) - PlainPoint.new(1, nil) },  TypeError],
  ['+ nothing',                  -> { v(1, 2).send(:+) },                  ArgumentError],
  ['== two operands',            -> { v(1, 2).send(:==, v(1, 2), v(1, 2)) }, ArgumentError],
]

assert('operands without readers raise as the readers do') do
  READER_ERRORS.each do |label, call, error|
    begin
      call.call
      flunk "#{label}: no error"
    rescue error
    end
  end
end

assert('division by zero follows Float') do
  q = v(3, -4) / 0
  assert_equal Float::INFINITY, q.x
  assert_equal(-Float::INFINITY, q.y)
  assert_true (v(0, 1) / v(0, 1)).x.nan?
end

# [label, call] each refused with TypeError before anything is made
REFUSED = [
  ['* nil',                 -> { v(1, 2) * nil }],
  ['* a String',            -> { v(1, 2) * '2' }],
  ['* a Colour',            -> { v(1, 2) * RED }],
  ['/ a Rectangle',         -> { v(1, 2) / Rectangle.new(1, 1, 1, 1) }],
  ['dot a number',          -> { v(1, 2).dot(3) }],
  ['distance nil',          -> { v(1, 2).distance(nil) }],
  ['lerp a String amount',  -> { v(1, 2).lerp(v(0, 0), 'half') }],
  ['rotate nil',            -> { v(1, 2).rotate(nil) }],
  ['a copy made with dup',  -> { v(1, 2).dup * 2 }],
  ['normalize of a copy',   -> { v(1, 2).clone.normalize }],
]

assert('wrong operands raise TypeError') do
  REFUSED.each do |label, call|
    begin
      call.call
      flunk "#{label}: no error"
    rescue TypeError
    end
  end
end

assert('wrong counts raise ArgumentError') do
  assert_raise(ArgumentError) { v(1, 2).dot }
  assert_raise(ArgumentError) { v(1, 2).lerp(v(0, 0)) }
  assert_raise(ArgumentError) { v(1, 2).normalize(1) }
  assert_raise(ArgumentError) { v(1, 2).move_towards(v(0, 0)) }
end

assert('Colour#fade sets alpha as the fade method does, as a new Colour') do
  [[0.5, 127], [1.0, 255], [0.0, 0], [2.0, 255], [-1.0, 0]].each do |alpha, expected|
    faded = RED.fade(alpha)
    assert_equal [230, 41, 55, expected], [faded.red, faded.green, faded.blue, faded.alpha]
    assert_equal fade(RED, alpha), faded
  end
  assert_equal 255, RED.alpha
  assert_raise(TypeError) { RED.fade(nil) }
  assert_raise(TypeError) { RED.dup.fade(0.5) }
end
