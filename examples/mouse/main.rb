# Mouse input: a circle follows the pointer, the buttons change its colour, the wheel its size.

init_window(800, 450, "Mouse")
set_target_fps(60)

radius = 40.0
colour = DARKBLUE

until window_should_close?
  ball = get_mouse_position
  colour = MAROON if is_mouse_button_pressed?(MOUSE_LEFT_BUTTON)
  colour = LIME if is_mouse_button_pressed?(MOUSE_MIDDLE_BUTTON)
  colour = DARKBLUE if is_mouse_button_pressed?(MOUSE_RIGHT_BUTTON)
  radius = (radius + get_mouse_wheel_move * 4).clamp(8, 120)

  begin_drawing
  clear_background(RAYWHITE)
  draw_circle_v(ball, radius, colour)
  draw_circle_lines(ball.x.to_i, ball.y.to_i, radius + 6, fade(colour, 0.4))
  draw_text("Buttons change the colour, the wheel the size", 10, 10, 20, DARKGRAY)
  draw_text("Mouse at #{get_mouse_x}, #{get_mouse_y}", 10, 40, 20, GRAY)
  end_drawing
end

close_window
