# Gamepad input: the first pad's sticks, triggers and buttons, drawn as a controller.
# Without a pad it says so and waits for one to be plugged in.

init_window(800, 450, "Gamepad")
set_target_fps(60)

PAD = 0
FACE = {
  GAMEPAD_BUTTON_RIGHT_FACE_UP => [620, 150, GOLD], GAMEPAD_BUTTON_RIGHT_FACE_RIGHT => [660, 190, RED],
  GAMEPAD_BUTTON_RIGHT_FACE_DOWN => [620, 230, LIME], GAMEPAD_BUTTON_RIGHT_FACE_LEFT => [580, 190, SKYBLUE],
  GAMEPAD_BUTTON_LEFT_FACE_UP => [180, 150, GRAY], GAMEPAD_BUTTON_LEFT_FACE_RIGHT => [220, 190, GRAY],
  GAMEPAD_BUTTON_LEFT_FACE_DOWN => [180, 230, GRAY], GAMEPAD_BUTTON_LEFT_FACE_LEFT => [140, 190, GRAY]
}

def stick(x, y, axis_x, axis_y)
  draw_circle(x, y, 40, LIGHTGRAY)
  draw_circle(x + (get_gamepad_axis_movement(PAD, axis_x) * 24).to_i,
              y + (get_gamepad_axis_movement(PAD, axis_y) * 24).to_i, 18, DARKGRAY)
end

def trigger(x, axis)
  pressed = (get_gamepad_axis_movement(PAD, axis) + 1) / 2 # -1 released .. 1 fully pressed
  draw_rectangle(x, 40, 30, 80, LIGHTGRAY)
  draw_rectangle(x, 40, 30, (80 * pressed).to_i, RED)
end

until window_should_close?
  begin_drawing
  clear_background(RAYWHITE)
  if is_gamepad_available?(PAD)
    draw_text(get_gamepad_name(PAD), 10, 10, 20, DARKGRAY)
    draw_rectangle_rounded(Rectangle.new(100, 100, 600, 260), 0.4, 8, DARKGRAY)
    FACE.each do |button, (x, y, colour)|
      draw_circle(x, y, 18, is_gamepad_button_down?(PAD, button) ? colour : fade(colour, 0.3))
    end
    stick(300, 290, GAMEPAD_AXIS_LEFT_X, GAMEPAD_AXIS_LEFT_Y)
    stick(500, 290, GAMEPAD_AXIS_RIGHT_X, GAMEPAD_AXIS_RIGHT_Y)
    trigger(150, GAMEPAD_AXIS_LEFT_TRIGGER)
    trigger(620, GAMEPAD_AXIS_RIGHT_TRIGGER)
    draw_text("Last button: #{get_gamepad_button_pressed}", 10, 420, 20, GRAY)
  else
    draw_text("No gamepad: plug one in", 260, 200, 24, GRAY)
    draw_rectangle_rounded_lines(Rectangle.new(250, 180, 300, 70), 0.4, 8, 2, LIGHTGRAY)
  end
  end_drawing
end

close_window
