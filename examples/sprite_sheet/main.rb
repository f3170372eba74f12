# Textures and sprite sheets: one image holds four frames of a walk; draw_texture_pro draws one
# frame (the source rectangle) scaled up (the destination rectangle), mirrored by a negative
# source width when the critter walks left. critter.png is made by make_sheet.py.

init_window(800, 450, "Sprite sheet")
set_target_fps(60)

sheet = load_texture("critter.png")
FRAME_SIZE = 32
FRAMES = 4
SCALE = 4

x = 100.0
direction = 1
time = 0.0

until window_should_close?
  delta = get_frame_time
  time += delta
  x += direction * 120 * delta
  direction = -1 if x > 700
  direction = 1 if x < 100
  frame = (time * 8).to_i % FRAMES # eight frames a second

  source = Rectangle.new(frame * FRAME_SIZE, 0, FRAME_SIZE * direction, FRAME_SIZE)
  size = FRAME_SIZE * SCALE
  destination = Rectangle.new(x, 300, size, size)
  origin = Vector2.new(size / 2, size / 2) # the critter's centre lands on (x, 300)

  begin_drawing
  clear_background(RAYWHITE)
  draw_text("The whole sheet:", 20, 20, 20, DARKGRAY)
  draw_texture(sheet, 200, 14, WHITE)
  draw_rectangle_lines(200 + frame * FRAME_SIZE, 14, FRAME_SIZE, FRAME_SIZE, RED)
  draw_text("Frame #{frame}", 350, 20, 20, RED)
  draw_rectangle(0, 364, 800, 86, BEIGE)
  draw_texture_pro(sheet, source, destination, origin, 0, WHITE)
  end_drawing
end

unload_texture(sheet)
close_window
