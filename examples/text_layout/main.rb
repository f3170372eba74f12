# Text layout: a dialog whose title and buttons are centred by measuring their text, a paragraph
# wrapped in a box between words, a selection drawn over the text, and the built-in font's
# Latin-1 letters. Drag the box's right edge with the mouse to see the text wrap again.

init_window(640, 400, "Text layout")
set_target_fps(60)

FONT = get_font_default
PARAGRAPH = "Zandor's built-in font now speaks a little French and German: \"Crème brûlée à la " \
            "française, Grüße aus Köln, ¿qué tal?\" Lines break between words when they would " \
            "reach the edge of the box, and stop at its bottom."

# Draws text centred in a rectangle, by its measured width and the size's height
def draw_centred(text, box, size, colour)
  width = measure_text(text, size)
  draw_text(text, (box.x + (box.width - width) / 2).to_i, (box.y + (box.height - size) / 2).to_i, size, colour)
end

def button(label, box, hover)
  draw_rectangle_rec(box, hover ? Colour.new(90, 120, 200, 255) : Colour.new(60, 80, 140, 255))
  draw_rectangle_lines_ex(box, 2, Colour.new(200, 210, 240, 255))
  draw_centred(label, box, 20, WHITE)
end

box_width = 440.0
until window_should_close?
  mouse = get_mouse_position
  box_width = (mouse.x - 100).clamp(120, 520) if is_mouse_button_down?(MOUSE_LEFT_BUTTON)

  begin_drawing
  clear_background(Colour.new(30, 34, 48, 255))
  dialog = Rectangle.new(60, 30, 520, 340)
  draw_rectangle_rec(dialog, Colour.new(44, 50, 70, 255))
  draw_centred("A dialog, measured and centred", Rectangle.new(dialog.x, dialog.y + 10, dialog.width, 40), 20, GOLD)

  text_box = Rectangle.new(100, 90, box_width, 170)
  draw_rectangle_lines_ex(text_box, 1, Colour.new(120, 130, 160, 255))
  # the words "built-in font" (code points 9 to 21) selected
  draw_text_rec_ex(FONT, PARAGRAPH, Rectangle.new(text_box.x + 6, text_box.y + 6, text_box.width - 12, text_box.height - 12),
                   20, 2, true, RAYWHITE, 9, 13, BLACK, Colour.new(250, 210, 90, 255))

  ok = Rectangle.new(150, 290, 150, 50)
  cancel = Rectangle.new(340, 290, 150, 50)
  button("Très bien", ok, check_collision_point_rec(mouse, ok))
  button("Annuler", cancel, check_collision_point_rec(mouse, cancel))
  size = measure_text_ex(FONT, "Drag to resize the box", 10, 1)
  draw_text_ex(FONT, "Drag to resize the box", Vector2.new(640 - size.x - 8, 400 - size.y - 6), 10, 1, LIGHTGRAY)
  end_drawing
end

close_window
