# Window and monitor methods: before, during and after an open window (Xvfb, 1280 x 720 screen).

assert('before init_window the window should close and is not ready') do
  assert_true window_should_close?
  assert_false is_window_ready?
  assert_equal 0, get_monitor_width(-1)
  assert_nil set_window_title('nobody sees this')
end

assert('methods declared without arguments reject any') do
  assert_raise(ArgumentError) { is_window_fullscreen?(1) }
  assert_raise(ArgumentError) { window_should_close?(1) }
  assert_raise(ArgumentError) { get_screen_width(1) }
  assert_raise(ArgumentError) { is_window_ready?(1) }
end

assert('arguments are checked before the window is touched') do
  assert_raise(ArgumentError, 'wrong number of arguments') { init_window(1280, 720) }
  assert_raise(TypeError) { init_window(1280, 720, nil) }
  assert_raise(ArgumentError, 'null byte') { init_window(1280, 720, "Br\0ell") }
  assert_raise(TypeError) { set_window_icon(Vector2.new(0, 0)) }
  assert_raise(TypeError) { set_window_icon(nil) }
  assert_raise(TypeError) { is_window_state?('4') }
  assert_false is_window_ready?
end

assert('FLAG constants hold their bit values') do
  assert_equal 68, FLAG_WINDOW_RESIZABLE | FLAG_VSYNC_HINT
  assert_equal 65536, FLAG_INTERLACED_HINT
  assert_equal 512, FLAG_WINDOW_MINIMISED
  assert_equal 1024, FLAG_WINDOW_MAXIMISED
  all = [FLAG_VSYNC_HINT, FLAG_FULLSCREEN_MODE, FLAG_WINDOW_RESIZABLE, FLAG_WINDOW_UNDECORATED,
         FLAG_WINDOW_HIDDEN, FLAG_WINDOW_MINIMISED, FLAG_WINDOW_MAXIMISED, FLAG_WINDOW_UNFOCUSED,
         FLAG_WINDOW_TOPMOST, FLAG_WINDOW_ALWAYS_RUN, FLAG_WINDOW_TRANSPARENT, FLAG_WINDOW_HIGHDPI,
         FLAG_MSAA_4X_HINT, FLAG_INTERLACED_HINT]
  assert_equal 14, all.uniq.size
  assert_true all.all? { |flag| flag > 1 && (flag & (flag - 1)).zero? }
end

assert('init_window opens a window of the size asked for') do
  assert_nil init_window(1280, 720, 'Brell')
  assert_true is_window_ready?
  assert_equal 1280, get_screen_width
  assert_equal 720, get_screen_height
  assert_false window_should_close?
  assert_false is_window_fullscreen?
  assert_false is_window_hidden?
  assert_false is_window_minimised?
  assert_false is_window_resized?
end

assert('get_window_position answers a new Vector2 each call') do
  a = get_window_position
  b = get_window_position
  assert_kind_of Vector2, a
  assert_false a.equal?(b)
  assert_equal a.x, b.x
  assert_equal a.y, b.y
  a.x = 12345
  assert_not_equal 12345.0, b.x
  assert_not_equal 12345.0, get_window_position.x
end

assert('monitors: the first exists, an index out of range answers zeros') do
  assert_true get_monitor_count >= 1
  assert_equal 0, get_current_monitor
  assert_true get_monitor_width(0) >= 1280
  assert_true get_monitor_height(0) >= 720
  assert_kind_of Integer, get_monitor_refresh_rate(0)
  assert_equal 0, get_monitor_width(-1)
  assert_equal 0, get_monitor_height(99)
  assert_equal 0, get_monitor_refresh_rate(-1)
  position = get_monitor_position(-1)
  assert_equal 0.0, position.x
  assert_equal 0.0, position.y
  assert_nil set_window_monitor(99)
  scale = get_window_scale_dpi
  assert_equal 1.0, scale.x
  assert_equal 1.0, scale.y
end

assert('window state flags that can be seen without a window manager') do
  assert_false is_window_state?(FLAG_WINDOW_RESIZABLE)
  assert_nil set_window_state(FLAG_WINDOW_RESIZABLE | FLAG_WINDOW_ALWAYS_RUN)
  assert_true is_window_state?(FLAG_WINDOW_RESIZABLE)
  assert_true is_window_state?(FLAG_WINDOW_ALWAYS_RUN)
  assert_false is_window_state?(0)
  assert_nil clear_window_state(FLAG_WINDOW_RESIZABLE)
  assert_false is_window_state?(FLAG_WINDOW_RESIZABLE)
  assert_true is_window_state?(FLAG_WINDOW_ALWAYS_RUN)
  clear_window_state(FLAG_WINDOW_ALWAYS_RUN)

  set_window_state(FLAG_WINDOW_HIDDEN)
  assert_true is_window_hidden?
  clear_window_state(FLAG_WINDOW_HIDDEN)
  assert_false is_window_hidden?
end

assert('the window changes size when the window system confirms it') do
  set_window_size(800, 600)
  10.times do
    break if get_screen_width == 800
    begin_drawing
    end_drawing
  end
  assert_equal 800, get_screen_width
  assert_equal 600, get_screen_height
  set_window_size(1280, 720)
  10.times do
    break if get_screen_width == 1280
    begin_drawing
    end_drawing
  end
  assert_equal 1280, get_screen_width
end

assert('title, position, minimum size and icon setters return nil') do
  assert_nil set_window_title('Brell again')
  assert_nil set_window_position(10, 20)
  assert_nil set_window_min_size(320, 240)
  assert_nil set_window_icon(Image.new(16, 16, 1, 7))   # no pixels: refused, no crash
  assert_nil set_window_icon(Image.new(16, 16, 1, 1))   # not RGBA: refused
  assert_nil maximise_window                            # not resizable: ignored
  assert_false is_window_maximised?
  assert_nil restore_window
end

assert('an image record enlarged past its pixels is refused as an icon') do
  icon = load_image('fixtures/images/quadrants_4x4.png')
  assert_nil set_window_icon(icon)
  icon.width = 4096
  icon.height = 4096
  assert_nil set_window_icon(icon)
end

assert('close_window ends the span of the window') do
  assert_nil close_window
  assert_false is_window_ready?
  assert_true window_should_close?
  assert_equal 0, get_monitor_count
  assert_nil begin_drawing
  assert_nil draw_circle(10, 10, 5, RED)
  assert_nil end_drawing
end
