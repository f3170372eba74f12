# Running initialize again on a live object of each value class: a failure leaves the object as
# it was, an object that holds no structure refuses every use, and a copy made by dup can be
# initialised into a working object.

init_window(64, 64, 'initialize again')

QUADRANTS = 'fixtures/images/quadrants_4x4.png'

# class => [make one, arguments of a second initialize, a setter and its value,
#           a use that reads the structure through a native method]
CASES = {
  Vector2   => [-> { Vector2.new(1, 2) }, [3, 4], [:x=, 5],
                ->(o) { check_collision_point_rec(o, Rectangle.new(0, 0, 2, 3)) }],
  Rectangle => [-> { Rectangle.new(0, 0, 2, 3) }, [5, 5, 1, 1], [:width=, 0],
                ->(o) { check_collision_point_rec(Vector2.new(1, 2), o) }],
  Colour    => [-> { Colour.new(10, 20, 30, 40) }, [1, 2, 3, 4], [:red=, 99],
                ->(o) { fade(o, 1.0).to_h }],
  Camera2D  => [-> { Camera2D.new(Vector2.new(1, 2), Vector2.new(3, 4), 0, 1) },
                [Vector2.new(5, 6), Vector2.new(7, 8), 0, 2], [:zoom=, 3],
                ->(o) { get_world_to_screen2D(Vector2.new(4, 4), o).to_h }],
  Image     => [-> { load_image(QUADRANTS) }, [2, 2, 1, 7], [:width=, 2],
                ->(o) { o.data.map(&:to_h) }],
  Texture2D => [-> { Texture2D.new(0, 4, 4, 1, 7) }, [0, 8, 8, 1, 7], [:width=, 2],
                ->(o) { begin_drawing; draw_texture(o, 0, 0, WHITE); end_drawing }],
  Font      => [-> { Font.new(10, 0, 0) }, [20, 0, 0], [:base_size=, 30],
                ->(o) { begin_drawing; draw_text_ex(o, 'a', Vector2.new(0, 0), 10, 1, WHITE); end_drawing }],
  Sound     => [-> { Sound.new(5) }, [6], [:sample_count=, 7],
                ->(o) { is_sound_playing?(o) }],
  Music     => [-> { Music.new(1, true, 5) }, [2, false, 6], [:looping=, false],
                ->(o) { get_music_time_length(o) }],
}

CASES.each do |klass, (make, again, (setter, value), use)|
  assert("#{klass}: initialize on a frozen object raises and leaves it as it was") do
    object = make.call
    before = use.call(object)
    mirrors = object.to_h
    object.freeze
    assert_raise(FrozenError) { object.send(:initialize, *again) }
    assert_raise(FrozenError) { object.send(setter, value) }
    GC.start
    assert_equal before, use.call(object)
    assert_equal mirrors, object.to_h
  end

  assert("#{klass}: a copy holds no structure until it is initialised") do
    copy = make.call.dup
    assert_raise(TypeError, 'uninitialized') { use.call(copy) }
    assert_raise(TypeError, 'uninitialized') { copy.send(setter, value) }
    copy.send(:initialize, *again)
    assert_nothing_raised { use.call(copy) }
    assert_nothing_raised { copy.send(setter, value) }
  end

  assert("#{klass}: initialize run again many times releases each old structure once") do
    object = make.call
    50.times { object.send(:initialize, *again) }
    GC.start
    assert_nothing_raised { use.call(object) }
  end
end

close_window
