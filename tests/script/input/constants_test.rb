# The input constants and the input, cursor, file and miscellany methods' answers and argument
# checks, without a window.

assert('KEY_* constants: 109 of them, with the key codes scripts rely on') do
  keys = Object.constants.select { |name| name.to_s.start_with?('KEY_') }
  assert_equal 109, keys.size
  { KEY_SPACE: 32, KEY_ESCAPE: 256, KEY_ENTER: 257, KEY_A: 65, KEY_Z: 90, KEY_F12: 301,
    KEY_KP_EQUAL: 336, KEY_BACK: 4, KEY_APOSTROPHE: 39, KEY_NINE: 57, KEY_GRAVE: 96,
    KEY_KB_MENU: 348, KEY_VOLUME_DOWN: 25 }.each do |name, value|
    assert_equal value, Object.const_get(name), name.to_s
  end
  assert_equal KEY_R, KEY_MENU
end

assert('MOUSE_*, MOUSE_CURSOR_*, GESTURE_* and GAMEPAD_* constants') do
  assert_equal [0, 1, 2], [MOUSE_LEFT_BUTTON, MOUSE_RIGHT_BUTTON, MOUSE_MIDDLE_BUTTON]
  assert_equal 0, MOUSE_CURSOR_DEFAULT
  assert_equal 4, MOUSE_CURSOR_POINTING_HAND
  assert_equal 10, MOUSE_CURSOR_NOT_ALLOWED
  gestures = [GESTURE_NONE, GESTURE_TAP, GESTURE_DOUBLETAP, GESTURE_HOLD, GESTURE_DRAG,
              GESTURE_SWIPE_RIGHT, GESTURE_SWIPE_LEFT, GESTURE_SWIPE_UP, GESTURE_SWIPE_DOWN,
              GESTURE_PINCH_IN, GESTURE_PINCH_OUT]
  assert_equal [0, 1, 2, 4, 8, 16, 32, 64, 128, 256, 512], gestures
  assert_equal 7, GAMEPAD_BUTTON_RIGHT_FACE_DOWN
  assert_equal 17, GAMEPAD_BUTTON_RIGHT_THUMB
  assert_equal 0, GAMEPAD_BUTTON_UNKNOWN
  assert_equal 5, GAMEPAD_AXIS_RIGHT_TRIGGER
  assert_equal 18, Object.constants.count { |name| name.to_s.start_with?('GAMEPAD_BUTTON_') }
  assert_equal 6, Object.constants.count { |name| name.to_s.start_with?('GAMEPAD_AXIS_') }
end

assert('methods declared without arguments reject any') do
  %i[get_key_pressed get_char_pressed get_mouse_x get_mouse_y get_mouse_position
     get_mouse_wheel_move get_gesture_detected get_gamepad_button_pressed show_cursor
     hide_cursor is_cursor_hidden? enable_cursor disable_cursor is_cursor_on_screen?
     files_dropped? get_dropped_files get_clipboard_text].each do |name|
    assert_raise(ArgumentError, "wrong number of arguments") { send(name, 1) }
  end
end

assert('the argument parser checks counts and types') do
  assert_raise(ArgumentError) { is_key_pressed? }
  assert_raise(ArgumentError) { is_gamepad_button_down?(0) }
  assert_raise(ArgumentError) { set_mouse_offset(1) }
  assert_raise(TypeError) { is_key_down?('a') }
  assert_raise(TypeError) { set_mouse_scale('2', 2) }
  assert_raise(TypeError) { take_screenshot(1) }
  assert_raise(ArgumentError) { open_url("a\0b") }
end

assert('key, button, gamepad and axis indices outside the tables answer false, 0.0 or ""') do
  [-1, 0, 512, 2**31 - 1, 2**40].each do |key|
    assert_false is_key_pressed?(key)
    assert_false is_key_down?(key)
    assert_false is_key_released?(key)
    assert_false is_key_up?(key)
  end
  [-1, 3, 1000].each do |button|
    assert_false is_mouse_button_down?(button)
    assert_false is_mouse_button_up?(button)
  end
  [[-1, 0], [4, 1], [0, 32], [0, -1], [100, 100]].each do |pad, index|
    assert_false is_gamepad_button_down?(pad, index)
    assert_false is_gamepad_button_up?(pad, index)
    assert_equal 0.0, get_gamepad_axis_movement(pad, index)
  end
  assert_equal '', get_gamepad_name(-1)
  assert_equal '', get_gamepad_name(99)
end

assert('with no gamepad: nothing available, no name, no buttons up, axes at rest') do
  assert_false is_gamepad_available?(0)
  assert_false is_gamepad_available?(4)
  assert_equal '', get_gamepad_name(0)
  assert_false is_gamepad_button_up?(0, GAMEPAD_BUTTON_MIDDLE)
  assert_false is_gamepad_button_pressed?(0, GAMEPAD_BUTTON_RIGHT_FACE_DOWN)
  assert_equal 0.0, get_gamepad_axis_movement(0, GAMEPAD_AXIS_LEFT_X)
  assert_equal(-1, get_gamepad_button_pressed)
  assert_equal 0, get_gamepad_axis_count(0)
  assert_equal 0, set_gamepad_mappings('not a mapping')
  # Before a window opens there is no mapping database to extend
  mapping = '03000000deadbeef0000000000000000,Test Pad,a:b0,b:b1,x:b2,y:b3,leftx:a0,lefty:a1,platform:Linux,'
  assert_equal 0, set_gamepad_mappings(mapping)
end

assert('touch point 0 is the pointer; others are (-1, -1)') do
  touch = get_touch_position(0)
  mouse = get_mouse_position
  assert_kind_of Vector2, touch
  assert_equal [mouse.x, mouse.y], [touch.x, touch.y]
  far = get_touch_position(3)
  assert_equal [-1.0, -1.0], [far.x, far.y]
end

assert('get_mouse_position makes a new vector each call') do
  a = get_mouse_position
  b = get_mouse_position
  assert_false a.equal?(b)
  a.x = 500
  assert_not_equal 500.0, b.x
  assert_not_equal 500.0, get_mouse_position.x
end

assert('mouse offset and scale apply to what is reported') do
  base = get_mouse_position
  set_mouse_offset(10, 20)
  set_mouse_scale(2.0, 2.0)
  moved = get_mouse_position
  assert_float (base.x + 10) * 2, moved.x, 0.001
  assert_float (base.y + 20) * 2, moved.y, 0.001
  assert_equal ((base.x + 10) * 2).to_i, get_mouse_x
  set_mouse_scale(1.0, 1.0)
  set_mouse_offset(0, 0)
  assert_equal [base.x, base.y], [get_mouse_position.x, get_mouse_position.y]
end

assert('gesture mask: set_gestures_enabled answers nil, nothing detected without input') do
  assert_nil set_gestures_enabled(GESTURE_TAP)
  assert_equal GESTURE_NONE, get_gesture_detected
  assert_nil set_gestures_enabled(1023)
end

assert('cursor hidden flag follows hide/show and disable/enable') do
  assert_false is_cursor_hidden?
  assert_nil hide_cursor
  assert_true is_cursor_hidden?
  assert_nil show_cursor
  assert_false is_cursor_hidden?
  assert_nil disable_cursor
  assert_true is_cursor_hidden?
  assert_nil enable_cursor
  assert_false is_cursor_hidden?
  assert_false is_cursor_on_screen?
  assert_nil set_mouse_cursor(MOUSE_CURSOR_CROSSHAIR)
  assert_nil set_mouse_cursor(0)
  assert_nil set_mouse_cursor(99)
end

assert('no files dropped: false and an empty list') do
  assert_false files_dropped?
  assert_equal [], get_dropped_files
end

assert('queues are empty and keys quiet without input') do
  assert_equal 0, get_key_pressed
  assert_equal 0, get_char_pressed
  assert_equal 0.0, get_mouse_wheel_move
  assert_nil set_exit_key(KEY_Q)
end

assert('take_screenshot refuses names of 512 bytes or more before writing anything') do
  assert_raise(ArgumentError) { take_screenshot('a' * 508 + '.png') }
  assert_nil take_screenshot('a' * 507 + '.png')     # 511 bytes: taken (no window: nothing to read)
end

assert('set_trace_log_level and set_config_flags answer nil') do
  assert_nil set_trace_log_level(3)
  assert_nil set_config_flags(0)
end
