# Scissor mode: drawing between begin_scissor_mode and end_scissor_mode only touches pixels
# inside the rectangle. Here a spotlight follows the mouse over a hidden pattern; press S to
# switch clipping off and see the whole pattern.

init_window(800, 450, "Scissor")
set_target_fps(60)
clipping = true

until window_should_close?
  clipping = !clipping if is_key_pressed?(KEY_S)
  # While the mouse is outside the window, the spotlight wanders on its own.
  if is_cursor_on_screen?
    x = get_mouse_x - 100
    y = get_mouse_y - 75
  else
    x = 300 + (Math.sin(get_time) * 250).to_i
    y = 150 + (Math.cos(get_time * 0.7) * 100).to_i
  end

  begin_drawing
  clear_background(BLACK)
  begin_scissor_mode(x, y, 200, 150) if clipping
  clear_background(RAYWHITE)
  0.step(800, 40) do |column|
    0.step(450, 40) do |row|
      colour = (column + row) % 80 == 0 ? GOLD : ORANGE
      draw_circle(column + 20, row + 20, 15, colour)
    end
  end
  draw_text("Hidden message!", 320, 210, 30, MAROON)
  end_scissor_mode if clipping
  draw_rectangle_lines(x, y, 200, 150, RED) if clipping
  draw_text("S toggles clipping: #{clipping ? 'on' : 'off'}", 10, 10, 20, LIGHTGRAY)
  end_drawing
end

close_window
