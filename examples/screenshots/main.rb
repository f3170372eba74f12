# Screenshots: take_screenshot writes the window's contents to a PNG file in the working
# directory; here the file is loaded back as a texture and shown as a thumbnail.
# Press S for another one (the first is taken after one second). F12 saves one too, numbered.

init_window(800, 450, "Screenshots")
set_target_fps(60)

FILE = "snapshot.png"
thumbnail = nil
shots = 0
first_taken = false

until window_should_close?
  take = is_key_pressed?(KEY_S) || (!first_taken && get_time > 1)

  begin_drawing
  clear_background(RAYWHITE)
  12.times do |i|
    angle = get_time * 2 + i * Math::PI / 6
    draw_circle(250 + (Math.cos(angle) * 150).to_i, 225 + (Math.sin(angle) * 150).to_i, 20,
                Colour.new(20 * i, 100, 255 - 20 * i, 255))
  end
  draw_text("S: take a screenshot (#{shots} taken)", 20, 20, 20, DARKGRAY)
  if thumbnail
    # The whole screenshot, scaled to a third, in a frame.
    draw_rectangle(515, 145, 274, 160, DARKGRAY)
    draw_texture_pro(thumbnail, Rectangle.new(0, 0, thumbnail.width, thumbnail.height),
                     Rectangle.new(520, 150, 264, 150), Vector2.new(0, 0), 0, WHITE)
    draw_text("Last screenshot: #{FILE}", 520, 315, 16, DARKGRAY)
  end
  end_drawing

  next unless take

  # After end_drawing, so the file holds the finished frame (thumbnail included).
  take_screenshot(FILE)
  first_taken = true
  shots += 1
  unload_texture(thumbnail) if thumbnail
  thumbnail = load_texture(FILE)
end

unload_texture(thumbnail) if thumbnail
close_window
