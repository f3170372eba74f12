# The frame-rate target and the clocks, over a few dozen light frames (loose bounds only).
# test-labels: timing

assert('timing methods check their arguments') do
  assert_raise(ArgumentError) { get_frame_time(0) }
  assert_raise(ArgumentError) { get_fps(0) }
  assert_raise(ArgumentError) { get_time(1) }
  assert_raise(ArgumentError) { set_target_fps }
  assert_raise(TypeError) { set_target_fps(nil) }
end

assert('before the window the clocks read zero') do
  assert_equal 0.0, get_time
  assert_equal 0.0, get_frame_time
  assert_equal 0, get_fps
end

init_window(320, 240, 'timing')

assert('at 60 FPS each frame lasts about a sixtieth of a second') do
  assert_nil set_target_fps(60)
  times = []
  fps = 0
  clock = []
  45.times do
    times << get_frame_time
    clock << get_time
    fps = get_fps
    begin_drawing
    clear_background(BLACK)
    draw_rectangle(10, 10, 20, 20, RED)
    end_drawing
  end
  steady = times.drop(5)
  mean = steady.inject(0.0) { |s, t| s + t } / steady.size
  # Never shorter than the target; longer only by what a busy machine adds to sleeping
  assert_true mean > 0.0160 && mean < 0.030, "mean frame time #{mean}"
  assert_true steady.all? { |t| t > 0.0160 }, "a frame ended early: #{steady.min}"
  assert_true fps > 30 && fps < 65, "get_fps gave #{fps}"
  assert_kind_of Float, clock.last
  assert_true clock.each_cons(2).all? { |a, b| b > a }, 'get_time did not grow every frame'
  # Frames end on a grid of deadlines that starts where the frame before the first sample ended,
  # so the sampled span may fall short of 44 frames by the moment between that end and the sample.
  assert_true clock.last - clock.first > 44.0 / 60 - 0.005, "45 frames took #{clock.last - clock.first} s"
end

assert('with no target the loop does not wait for a sixtieth') do
  set_target_fps(0)
  times = []
  12.times do
    begin_drawing
    end_drawing
    times << get_frame_time
  end
  assert_true times.drop(2).min < 1.0 / 60, "fastest frame took #{times.min}"
end

close_window
