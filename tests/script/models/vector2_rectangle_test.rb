# Vector2 and Rectangle: single-precision storage, mirrors, arithmetic and errors.

SINGLE_TENTH = 0.10000000149011612   # 0.1 rounded to single precision

assert('Vector2 mirrors are Floats holding the stored single-precision values') do
  assert_equal 1.0, Vector2.new(1, 2).x
  assert_kind_of Float, Vector2.new(1, 2).x
  assert_equal SINGLE_TENTH, Vector2.new(0.1, 0).x
end

assert('a setter mirrors the double as given and answers it through send') do
  v = Vector2.new(0.1, 0)
  w = Vector2.new(0, 0)
  assert_equal 0.1, w.send(:x=, 0.1)
  assert_equal 0.1, w.x
  assert_false v == w, 'the mirrors differ although both structures hold the same value'
end

assert('Vector2 arithmetic builds new single-precision vectors') do
  sum = Vector2.new(1, 2) + Vector2.new(3, 4)
  assert_equal({ x: 4.0, y: 6.0 }, sum.to_h)
  assert_equal [:x, :y], sum.to_h.keys
  diff = Vector2.new(5, 5) - Vector2.new(1, 2)
  assert_equal diff.to_h, Vector2.new(5, 5).difference(Vector2.new(1, 2)).to_h
  assert_equal 5.0, Vector2.new(3, 4).length
  scaled = Vector2.new(1, 2).scale(2)
  assert_equal [2.0, 4.0], [scaled.x, scaled.y]
  assert_equal SINGLE_TENTH, (Vector2.new(0, 0) + Vector2.new(0.1, 0)).x
end

assert('Vector2 == compares x and y of anything that answers them') do
  assert_true Vector2.new(1, 2) == Rectangle.new(1, 2, 5, 5)
  assert_false Vector2.new(1, 2) == Vector2.new(1, 3)
  assert_raise(NoMethodError) { Vector2.new(1, 2) == 5 }
end

assert('Rectangle stores floats, negative sizes unchanged') do
  assert_equal 1280.0, Rectangle.new(0, 0, 1280, 15).width
  assert_kind_of Float, Rectangle.new(0, 0, 1280, 15).width
  assert_equal 0.5, Rectangle.new(0.5, 0, 10.25, 3).x
  r = Rectangle.new(0, 0, -32, 32)
  assert_equal(-32.0, r.width)
  assert_equal({ x: 0.0, y: 0.0, width: -32.0, height: 32.0 }, r.to_h)
  assert_equal 7.25, r.send(:height=, 7.25)
  assert_equal 7.25, r.height
end

assert('wrong counts and types raise before anything is made') do
  assert_raise(ArgumentError) { Vector2.new(1) }
  assert_raise(ArgumentError) { Vector2.new(1, 2, 3) }
  assert_raise(TypeError) { Vector2.new(nil, 2) }
  assert_raise(TypeError) { Vector2.new('1', 2) }
  assert_raise(TypeError) { Rectangle.new(0, 0, true, 1) }
  assert_raise(ArgumentError) { Rectangle.new(0, 0, 1) }
  assert_raise(TypeError) { Vector2.new(1, 2).x = nil }
end

assert('a float parameter accepts an Integer and rejects a String') do
  assert_equal 2.0, Vector2.new(2, 0).x
  assert_kind_of Float, Vector2.new(2, 0).x
  assert_raise(TypeError) { Vector2.new(2, '0') }
end

assert('a copy made with dup keeps its mirrors but holds no structure') do
  copy = Vector2.new(1, 2).dup
  assert_equal 1.0, copy.x
  assert_raise(TypeError, 'uninitialized') { copy.x = 3 }
  assert_raise(TypeError) { Camera2D.new(copy, Vector2.new(0, 0), 0, 1) }
  assert_raise(TypeError) { Rectangle.new(1, 2, 3, 4).clone.width = 1 }
end

assert('initialize run again gives the object a new structure') do
  v = Vector2.new(1, 2)
  v.send(:initialize, 5, 6)
  assert_equal [5.0, 6.0], [v.x, v.y]
  v.x = 7
  assert_equal 7.0, v.x
end
