# Text: the built-in font at several sizes, and a TrueType font loaded from a file and drawn
# with draw_text_ex. The font is DejaVu Sans, beside this script with its licence (free to
# redistribute); load_font takes any TTF or OTF file.

init_window(800, 450, "Text and fonts")
set_target_fps(60)

FONT_FILE = "DejaVuSans.ttf"
font = load_font(FONT_FILE)

until window_should_close?
  begin_drawing
  clear_background(RAYWHITE)

  draw_text("The built-in font", 20, 20, 10, DARKGRAY)
  draw_text("The built-in font", 20, 40, 20, DARKGRAY)
  draw_text("The built-in font", 20, 70, 40, DARKGRAY)
  draw_text("Lines break at \\n:\nlike this,\nand this.", 20, 130, 20, MAROON)

  draw_text_ex(font, "DejaVu Sans, size 32", Vector2.new(380, 20), 32, 1, DARKBLUE)
  draw_text_ex(font, "Wide spacing", Vector2.new(380, 70), 28, 8, DARKGREEN)
  draw_text_ex(font, "Pack my box with five dozen jugs", Vector2.new(380, 120), 22, 1, PURPLE)

  # Text that moves: a sine wave, one character at a time.
  "Waves of letters".each_char.with_index do |char, i|
    y = 300 + (Math.sin(get_time * 4 + i * 0.5) * 20).to_i
    draw_text_ex(font, char, Vector2.new(180 + i * 28, y), 40, 0, ORANGE)
  end
  draw_fps(700, 420)
  end_drawing
end

close_window
