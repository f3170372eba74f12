# Image pixel access: load_image keeps the picture in memory, Image#data hands its pixels to
# Ruby as Colours, row by row from the top left. Here they are drawn eight times larger, next to
# a copy with inverted colours, with the pixel under the mouse named below.

init_window(800, 450, "Image pixels")
set_target_fps(60)

image = load_image("ball.png")
pixels = image.data
SCALE = 8

inverted = pixels.map { |c| Colour.new(255 - c.red, 255 - c.green, 255 - c.blue, c.alpha) }
opaque = pixels.count { |c| c.alpha > 0 }

def draw_pixels(pixels, width, left, top)
  pixels.each_with_index do |colour, i|
    next if colour.alpha.zero?

    draw_rectangle(left + (i % width) * SCALE, top + (i / width) * SCALE, SCALE, SCALE, colour)
  end
end

until window_should_close?
  column = (get_mouse_x - 40) / SCALE
  row = (get_mouse_y - 60) / SCALE

  begin_drawing
  clear_background(RAYWHITE)
  draw_text("ball.png: #{image.width} x #{image.height}, #{opaque} opaque pixels", 40, 20, 20, DARKGRAY)
  draw_pixels(pixels, image.width, 40, 60)
  draw_pixels(inverted, image.width, 420, 60)
  if column.between?(0, image.width - 1) && row.between?(0, image.height - 1)
    c = pixels[row * image.width + column]
    draw_rectangle_lines(40 + column * SCALE, 60 + row * SCALE, SCALE, SCALE, RED)
    draw_text("Pixel (#{column}, #{row}): #{c.red}, #{c.green}, #{c.blue}, #{c.alpha}", 40, 400, 20, DARKGRAY)
  else
    draw_text("Point at the left picture to read a pixel", 40, 400, 20, GRAY)
  end
  end_drawing
end

close_window
