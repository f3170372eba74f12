# Images and textures in a real window: loading, drawing with every kind of source and
# destination rectangle, tint, unloading, fade and the screenshot as an image. Pixels are
# probed through get_screen_data.

W = 160
H = 120
init_window(W, H, 'textures')

QUADRANTS = 'fixtures/images/quadrants_4x4.png'
TL = Colour.new(255, 0, 0, 255)       # the texture's four 2x2 quadrants
TR = Colour.new(0, 255, 0, 255)
BL = Colour.new(0, 0, 255, 255)
BR = Colour.new(255, 255, 255, 255)
NONE = Colour.new(0, 0, 0, 255)       # the cleared background

require_relative '../../support/screen_ink'
alias frame_pixels frame

# Draws with the block between begin_drawing and end_drawing and answers a probe of the frame's
# pixels: at.call(x, y) is the Colour at (x, y).
def frame(&drawing)
  pixels = frame_pixels(&drawing)
  ->(x, y) { pixels[y * W + x] }
end

def colour_text(c)
  c ? "(#{c.red}, #{c.green}, #{c.blue}, #{c.alpha})" : 'nil'
end

def assert_pixel(expected, pixel, where)
  assert_equal colour_text(expected), colour_text(pixel), where
end

# The four quadrants of a 40x40 square drawn at (x, y), probed at their centres.
def assert_quadrants(at, expected, x: 40, y: 40)
  [[10, 10], [30, 10], [10, 30], [30, 30]].zip(expected).each do |(dx, dy), colour|
    assert_pixel colour, at.call(x + dx, y + dy), "(#{x + dx}, #{y + dy})"
  end
end

texture = load_texture(QUADRANTS)
whole = Rectangle.new(0, 0, 4, 4)
square = Rectangle.new(40, 40, 40, 40)
origin = Vector2.new(0, 0)

assert('load_texture reads the size, one mipmap and the RGBA format') do
  assert_true texture.id > 0
  assert_equal [4, 4, 1, 7], [texture.width, texture.height, texture.mipmaps, texture.format]
end

assert('a missing file gives an all-zero texture that draws nothing') do
  missing = load_texture('nope.png')
  assert_equal [0, 0, 0, 0, 0], [missing.id, missing.width, missing.height, missing.mipmaps, missing.format]
  at = frame do
    assert_nil draw_texture(missing, 10, 10, WHITE)
    draw_texture_pro(missing, whole, square, origin, 0, WHITE)
  end
  assert_pixel NONE, at.call(11, 11), 'draw_texture'
  assert_pixel NONE, at.call(60, 60), 'draw_texture_pro'
  assert_nil unload_texture(missing)
end

assert('draw_texture puts texel (i, j) on pixel (x + i, y + j)') do
  at = frame { draw_texture(texture, 10, 20, WHITE) }
  assert_pixel TL, at.call(10, 20), 'top left'
  assert_pixel TR, at.call(13, 20), 'top right'
  assert_pixel BL, at.call(10, 23), 'bottom left'
  assert_pixel BR, at.call(13, 23), 'bottom right'
  assert_pixel NONE, at.call(14, 20), 'right of it'
  assert_pixel NONE, at.call(10, 24), 'below it'
end

assert('draw_texture_pro scales the source to the destination') do
  at = frame { draw_texture_pro(texture, whole, square, origin, 0, WHITE) }
  assert_quadrants at, [TL, TR, BL, BR]
  assert_pixel NONE, at.call(81, 60), 'outside'
end

assert('a negative source width mirrors left to right, a negative height top to bottom') do
  at = frame { draw_texture_pro(texture, Rectangle.new(4, 0, -4, 4), square, origin, 0, WHITE) }
  assert_quadrants at, [TR, TL, BR, BL]
  at = frame { draw_texture_pro(texture, Rectangle.new(0, 0, 4, -4), square, origin, 0, WHITE) }
  assert_quadrants at, [BL, BR, TL, TR]
end

assert('a source region outside the texture repeats it') do
  at = frame { draw_texture_pro(texture, Rectangle.new(4, 8, 4, 4), square, origin, 0, WHITE) }
  assert_quadrants at, [TL, TR, BL, BR]
  at = frame { draw_texture_pro(texture, Rectangle.new(2, 0, 4, 4), square, origin, 0, WHITE) }
  assert_quadrants at, [TR, TL, BR, BL]
end

assert('rotation turns the quad clockwise about the origin point') do
  centred = Rectangle.new(60, 60, 40, 40)
  middle = Vector2.new(20, 20)
  at = frame { draw_texture_pro(texture, whole, centred, middle, 180, WHITE) }
  assert_quadrants at, [BR, BL, TR, TL]
  at = frame { draw_texture_pro(texture, whole, centred, middle, 90, WHITE) }
  assert_quadrants at, [BL, TL, BR, TR]
  # The origin alone moves the quad up and left by its own size.
  at = frame { draw_texture_pro(texture, whole, centred, middle, 0, WHITE) }
  assert_quadrants at, [TL, TR, BL, BR]
end

assert('the tint multiplies the texture colours') do
  at = frame { draw_texture_pro(texture, whole, square, origin, 0, Colour.new(255, 0, 0, 255)) }
  assert_quadrants at, [TL, NONE, NONE, Colour.new(255, 0, 0, 255)]
  at = frame { draw_texture_pro(texture, whole, square, origin, 0.0, Colour.new(128, 128, 128, 255)) }
  white = at.call(70, 70)
  assert_true (126..130).include?(white.red), colour_text(white)
end

assert('a translucent tint blends over what is below') do
  at = frame do
    draw_texture_pro(texture, whole, square, origin, 0, WHITE)
    draw_texture_pro(texture, Rectangle.new(2, 2, 2, 2), square, origin, 0, Colour.new(255, 255, 255, 0))
  end
  assert_quadrants at, [TL, TR, BL, BR]
end

assert('an unloaded texture never draws or deletes a texture loaded later') do
  first = load_texture(QUADRANTS)
  old_id = first.id
  unload_texture(first)
  assert_equal [old_id, 4, 4], [first.id, first.width, first.height]
  second = load_texture(QUADRANTS)
  assert_not_equal old_id, second.id
  at = frame { draw_texture_pro(first, whole, square, origin, 0, WHITE) }
  assert_pixel NONE, at.call(50, 50), 'the stale wrapper draws nothing'
  unload_texture(first)                                  # again: nothing happens
  at = frame { draw_texture_pro(second, whole, square, origin, 0, WHITE) }
  assert_pixel TL, at.call(50, 50), 'the later texture is intact'
  made_up = Texture2D.new(second.id + 1000, 4, 4, 1, 7)
  at = frame { draw_texture_pro(made_up, whole, square, origin, 0, WHITE) }
  assert_pixel NONE, at.call(50, 50), 'an id nobody loaded'
  unload_texture(second)
end

assert('draw methods check their arguments before drawing') do
  assert_raise(TypeError) { draw_texture(WHITE, 0, 0, WHITE) }
  assert_raise(TypeError) { draw_texture_pro(texture, whole, square, WHITE, 0, WHITE) }
  assert_raise(ArgumentError) { draw_texture(texture, 0, 0) }
  assert_raise(ArgumentError) { draw_texture_pro(texture, whole, square, origin, 0) }
  assert_raise(ArgumentError) { unload_texture }
end

assert('fade clamps alpha and leaves the given colour alone') do
  c = Colour.new(10, 20, 30, 40)
  assert_equal [10, 20, 30, 127], fade(c, 0.5).to_h.values
  assert_equal 255, fade(c, 2).alpha
  assert_equal 0, fade(c, -1).alpha
  assert_equal 254, fade(c, 0.999).alpha
  assert_equal 127, fade(WHITE, 0.5).alpha
  assert_equal 40, c.alpha
  assert_kind_of Colour, fade(c, 1)
  assert_raise(TypeError) { fade(texture, 0.5) }
end

assert('get_screen_data is the window at its size, RGBA, top row first, opaque') do
  shot = nil
  begin_drawing
  clear_background(Colour.new(0, 0, 0, 0))
  draw_texture_pro(texture, Rectangle.new(0, 0, 2, 2), Rectangle.new(0, 0, W, 1), origin, 0, WHITE)
  shot = get_screen_data
  end_drawing
  assert_equal [W, H, 1, 7], [shot.width, shot.height, shot.mipmaps, shot.format]
  pixels = shot.data
  assert_equal W * H, pixels.size
  assert_pixel TL, pixels[5], 'the top row'
  assert_pixel NONE, pixels[(H - 1) * W + 5], 'the bottom row, alpha forced'
  assert_true pixels.all? { |p| p.alpha == 255 }
  assert_raise(ArgumentError) { get_screen_data(1) }
end

assert('load_image keeps the file and its channel count') do
  image = load_image('fixtures/images/rgba_2x3.png')
  assert_equal [2, 3, 1, 7], [image.width, image.height, image.mipmaps, image.format]
  expected = [[255, 0, 0, 255], [0, 255, 0, 128], [0, 0, 255, 0], [10, 20, 30, 40], [255, 255, 255, 255], [1, 2, 3, 4]]
  assert_equal expected, image.data.map { |c| [c.red, c.green, c.blue, c.alpha] }
  assert_equal 1, load_image('fixtures/images/grey_2x2.png').format
  assert_equal 2, load_image('fixtures/images/grey_alpha_2x2.png').format
  assert_equal 4, load_image('fixtures/images/rgb_3x2.bmp').format
  assert_equal 9, load_image('fixtures/images/float_2x1.hdr').format
  assert_equal 11, load_image('fixtures/images/dxt1_mips_4x4.dds').format
  assert_equal 3, load_image('fixtures/images/dxt1_mips_4x4.dds').mipmaps
end

assert('Image#data gives copies: changing one leaves the image alone') do
  image = load_image('fixtures/images/rgba_2x3.png')
  first = image.data[0]
  first.red = 7
  assert_equal 255, image.data[0].red
  assert_raise(ArgumentError) { image.data(1) }
  image.width = 200                                    # larger than its pixels: nothing is read
  assert_equal [], image.data
end

assert('Image#data converts every loaded format') do
  {
    'fixtures/images/grey_2x2.png' => [255, 255, 255, 255],
    'fixtures/images/float_2x1.hdr' => [255, 0, 0, 255],
    'fixtures/images/r5g6b5_2x1.dds' => [255, 0, 0, 255],
    'fixtures/images/a1r5g5b5_2x1.dds' => [255, 255, 255, 0],
    'fixtures/images/dxt1_mips_4x4.dds' => [255, 0, 0, 255]
  }.each do |file, second|
    c = load_image(file).data[1]
    assert_equal second, [c.red, c.green, c.blue, c.alpha], file
  end
end

assert('load_image of a missing, broken or unsupported file answers an empty image') do
  %w[nope.png fixtures/images/truncated.png fixtures/images/garbage.jpg fixtures/images/not_an_image.xyz].each do |file|
    image = load_image(file)
    assert_equal [0, 0, 0], [image.width, image.height, image.format], file
    assert_equal [], image.data, file
  end
end

assert('textures upload from every loadable format') do
  %w[grey_2x2.png grey_alpha_2x2.png rgb_3x2.bmp float_2x1.hdr r5g6b5_2x1.dds a1r5g5b5_2x1.dds
     a4r4g4b4_1x1.dds bgr_2x1.dds bgra_2x1.dds dxt1_mips_4x4.dds dxt5_4x4.dds frames_3x2.gif
     halves_16x8.jpg].each do |file|
    t = load_texture("fixtures/images/#{file}")
    assert_true t.id > 0, file
    unload_texture(t)
  end
end

assert('a grey texture samples as grey, grey and alpha as grey with alpha') do
  grey = load_texture('fixtures/images/grey_2x2.png')        # 0, 255 / 100, 200
  at = frame { draw_texture_pro(grey, Rectangle.new(0, 0, 2, 2), square, origin, 0, WHITE) }
  assert_quadrants at, [NONE, BR, Colour.new(100, 100, 100, 255), Colour.new(200, 200, 200, 255)]
  unload_texture(grey)
end

assert('16-bit, compressed and float textures sample their colours') do
  {
    'r5g6b5_2x1.dds' => [BR, Colour.new(255, 0, 0, 255)],
    'bgr_2x1.dds' => [Colour.new(255, 0, 0, 255), Colour.new(0, 255, 0, 255)],
    'float_2x1.hdr' => [Colour.new(255, 128, 64, 255), Colour.new(255, 0, 0, 255)],
    'dxt1_mips_4x4.dds' => [Colour.new(255, 0, 0, 255), Colour.new(255, 0, 0, 255)]
  }.each do |file, (left, right)|
    t = load_texture("fixtures/images/#{file}")
    at = frame { draw_texture_pro(t, Rectangle.new(0, 0, t.width, t.height), square, origin, 0, WHITE) }
    [[45, left], [75, right]].each do |x, expected|
      got = at.call(x, 60)
      close = [got.red - expected.red, got.green - expected.green, got.blue - expected.blue].all? { |d| d.abs <= 2 }
      assert_true close, "#{file} at x #{x}: #{colour_text(got)}"
    end
    unload_texture(t)
  end
end

assert('one negative destination size turns the quad away; two mirror it through the corner') do
  at = frame { draw_texture_pro(texture, whole, Rectangle.new(80, 80, -40, 40), origin, 0, WHITE) }
  assert_pixel NONE, at.call(60, 100), 'negative width'
  at = frame { draw_texture_pro(texture, whole, Rectangle.new(80, 80, -40, -40), origin, 0, WHITE) }
  assert_quadrants at, [BR, BL, TR, TL]
end

unload_texture(texture)
close_window

assert('a texture of a closed window draws nothing in the next one') do
  init_window(W, H, 'textures again')
  old = load_texture(QUADRANTS)
  close_window
  init_window(W, H, 'textures again')
  at = frame { draw_texture_pro(old, whole, square, origin, 0, WHITE) }
  assert_pixel NONE, at.call(50, 50), 'stale texture'
  fresh = load_texture(QUADRANTS)
  assert_not_equal old.id, fresh.id
  unload_texture(old)
  at = frame { draw_texture_pro(fresh, whole, square, origin, 0, WHITE) }
  assert_pixel TL, at.call(50, 50), 'the new texture survives unloading the stale one'
  close_window
end
