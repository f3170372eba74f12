# Keyboard input: hold the arrow keys to move the ball (held keys), press Space to change its
# colour (a key press, once per press), type to fill a line of text (typed characters).

init_window(800, 450, "Keyboard")
set_target_fps(60)

position = Vector2.new(400, 225)
speed = 240 # pixels per second
colours = [MAROON, DARKBLUE, DARKGREEN, ORANGE]
colour_index = 0
typed = ""

until window_should_close?
  delta = get_frame_time
  position.x += speed * delta if is_key_down?(KEY_RIGHT)
  position.x -= speed * delta if is_key_down?(KEY_LEFT)
  position.y += speed * delta if is_key_down?(KEY_DOWN)
  position.y -= speed * delta if is_key_down?(KEY_UP)
  colour_index = (colour_index + 1) % colours.size if is_key_pressed?(KEY_SPACE)

  # Every character typed this frame, in order (a Unicode code point; 0 ends the queue).
  while (code = get_char_pressed) != 0
    typed << code.chr if code.between?(32, 126) # printable ASCII
  end
  typed = typed[0...-1] if is_key_pressed?(KEY_BACKSPACE)
  typed = typed[-40..-1] if typed.size > 40

  begin_drawing
  clear_background(RAYWHITE)
  draw_text("Arrows move the ball, Space changes its colour", 10, 10, 20, DARKGRAY)
  draw_circle_v(position, 40, colours[colour_index])
  draw_rectangle(10, 400, 780, 36, LIGHTGRAY)
  draw_text("Typed: #{typed}_", 20, 408, 20, BLACK)
  end_drawing
end

close_window
