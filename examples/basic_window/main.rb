# The smallest program: open a window, draw a frame sixty times a second until it is closed.

init_window(800, 450, "Basic window")
set_target_fps(60)

until window_should_close?
  begin_drawing
  clear_background(RAYWHITE)
  draw_text("Congratulations, you opened a window!", 190, 200, 20, DARKGRAY)
  draw_text("Close it, or press Escape.", 300, 240, 16, GRAY)
  end_drawing
end

close_window
