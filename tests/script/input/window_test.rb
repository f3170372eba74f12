# Screenshots, the clipboard, the pointer and the cursor with a real window.

def output_dir
  environment = File.open('/proc/self/environ', 'rb') { |f| f.read }
  entry = environment.split("\0").find { |e| e.start_with?('ZANDOR_TEST_OUTPUT=') }
  entry ? entry.split('=', 2)[1] : '/tmp'
end

def out(name)
  path = "#{output_dir}/input_window_#{name}"
  File.delete(path) if File.exist?(path)
  path
end

def bytes_of(path)
  File.open(path, 'rb') { |f| f.read }
end

init_window(200, 120, 'zandor input window test')
GREEN = Colour.new(10, 200, 30, 255)

# A frame whose back buffer is all green while the screenshot is taken
def green_frame
  begin_drawing
  clear_background(GREEN)
  yield
  end_drawing
end

assert('take_screenshot writes a PNG of the window size with its pixels') do
  path = out('shot.png')
  green_frame { assert_nil take_screenshot(path) }
  assert_true File.exist?(path)
  assert_equal [0x89, 0x50, 0x4E, 0x47], bytes_of(path)[0, 4].bytes
  image = load_image(path)
  assert_equal [200, 120], [image.width, image.height]
  pixel = image.data[120 * 60 + 100]
  assert_equal [10, 200, 30, 255], [pixel.red, pixel.green, pixel.blue, pixel.alpha]
end

assert('BMP, JPG and RAW by extension; RAW is the bare RGBA pixels') do
  bmp = out('shot.bmp')
  jpg = out('shot.JPG')
  raw = out('shot.raw')
  green_frame do
    take_screenshot(bmp)
    take_screenshot(jpg)
    take_screenshot(raw)
  end
  assert_equal 'BM', bytes_of(bmp)[0, 2]
  assert_equal [0xFF, 0xD8], bytes_of(jpg)[0, 2].bytes
  data = bytes_of(raw)
  assert_equal 200 * 120 * 4, data.size
  assert_equal [10, 200, 30, 255], data[0, 4].bytes
end

assert('other extensions write nothing') do
  gif = out('shot.gif')
  bare = out('shot')
  green_frame do
    assert_nil take_screenshot(gif)
    assert_nil take_screenshot(bare)
  end
  assert_false File.exist?(gif)
  assert_false File.exist?(bare)
end

assert('a name of 512 bytes or more is refused before anything is written') do
  long = "#{output_dir}/#{'x' * (512 - output_dir.size - 5)}.png"
  assert_equal 512, long.size
  assert_raise(ArgumentError) { take_screenshot(long) }
  assert_false File.exist?(long)
end

assert('clipboard: empty reads "", text round-trips whole') do
  assert_equal '', get_clipboard_text
  assert_nil set_clipboard_text('abc')
  assert_equal 'abc', get_clipboard_text
  set_clipboard_text("h\u00e9llo \u263a\nsecond line")
  assert_equal "h\u00e9llo \u263a\nsecond line", get_clipboard_text
end

assert('set_mouse_position stores the raw position at once') do
  set_mouse_position(50, 40)
  assert_equal [50.0, 40.0], [get_mouse_position.x, get_mouse_position.y]
  set_mouse_offset(10, 20)
  set_mouse_scale(2.0, 2.0)
  assert_equal [120.0, 120.0], [get_mouse_position.x, get_mouse_position.y]
  set_mouse_scale(1.0, 1.0)
  set_mouse_offset(0, 0)
end

assert('cursor shapes, hiding and locking with a window') do
  (0..10).each { |shape| assert_nil set_mouse_cursor(shape) }
  assert_nil set_mouse_cursor(11)
  hide_cursor
  assert_true is_cursor_hidden?
  show_cursor
  assert_false is_cursor_hidden?
  disable_cursor
  assert_true is_cursor_hidden?
  green_frame {}
  enable_cursor
  assert_false is_cursor_hidden?
end

assert('set_gamepad_mappings: 1 when every line is a mapping, 0 otherwise') do
  mapping = '03000000deadbeef0000000000000000,Test Pad,a:b0,b:b1,x:b2,y:b3,leftx:a0,lefty:a1,platform:Linux,'
  assert_equal 1, set_gamepad_mappings(mapping)
  assert_equal 1, set_gamepad_mappings("# a comment\n#{mapping}\n")
  assert_equal 0, set_gamepad_mappings("#{mapping}\nnonsense")
  assert_equal 0, set_gamepad_mappings('')
  assert_raise(TypeError) { set_gamepad_mappings(nil) }
end

assert('frames with no input: nothing dropped, no gamepad, no gesture') do
  3.times { green_frame {} }
  assert_false files_dropped?
  assert_equal [], get_dropped_files
  assert_false is_gamepad_available?(0)
  assert_equal(-1, get_gamepad_button_pressed)
  assert_equal 0, get_gamepad_axis_count(0)
  assert_equal GESTURE_NONE, get_gesture_detected
end

close_window
