# test-env: ZANDOR_TEST_OUTPUT=@OUTPUT@
# Images in memory: generated, copied, edited in place (the record and its mirrors follow),
# drawn into, read pixel by pixel, exported and unloaded; uploading and updating textures from
# them. Expected colours are worked out by hand from each operation's rule.

OUT = ENV['ZANDOR_TEST_OUTPUT']
QUADRANTS = 'fixtures/images/quadrants_4x4.png'

def rgba(image, x, y)
  c = get_image_colour(image, x, y)
  [c.red, c.green, c.blue, c.alpha]
end

def shape(image)
  [image.width, image.height, image.mipmaps, image.format]
end

R = [255, 0, 0, 255]
G = [0, 255, 0, 255]
B = [0, 0, 255, 255]
W_ = [255, 255, 255, 255]
K = [0, 0, 0, 255]
CLEAR = [0, 0, 0, 0]

assert('the generators: colour, gradients, checks and noise') do
  black = Colour.new(0, 0, 0, 255)
  white = Colour.new(255, 255, 255, 255)
  [
    [gen_image_colour(3, 2, Colour.new(1, 2, 3, 4)), [3, 2, 1, 7], [[2, 1, [1, 2, 3, 4]], [3, 0, CLEAR], [0, -1, CLEAR]]],
    [gen_image_gradient_v(1, 4, black, white), [1, 4, 1, 7],
     [[0, 0, [0, 0, 0, 255]], [0, 1, [63, 63, 63, 255]], [0, 2, [127, 127, 127, 255]], [0, 3, [191, 191, 191, 255]]]],
    [gen_image_gradient_h(4, 1, black, white), [4, 1, 1, 7], [[1, 0, [63, 63, 63, 255]], [3, 0, [191, 191, 191, 255]]]],
    # radius 5 about (5, 5): inner at the centre, outer from the radius on, 2 pixels out is 0.4 of the way
    [gen_image_gradient_radial(10, 10, 0, white, black), [10, 10, 1, 7],
     [[5, 5, W_], [0, 5, K], [0, 0, K], [7, 5, [153, 153, 153, 255]]]],
    [gen_image_checked(4, 4, 2, 2, RED, BLUE), [4, 4, 1, 7],
     [[0, 0, [230, 41, 55, 255]], [2, 0, [0, 121, 241, 255]], [2, 2, [230, 41, 55, 255]], [1, 3, [0, 121, 241, 255]]]],
    [gen_image_white_noise(4, 4, 0), [4, 4, 1, 7], [[0, 0, K], [3, 3, K]]],
    [gen_image_white_noise(4, 4, 1), [4, 4, 1, 7], [[0, 0, W_], [3, 3, W_]]],
  ].each do |image, expected_shape, probes|
    assert_kind_of Image, image
    assert_equal expected_shape, shape(image)
    probes.each { |x, y, colour| assert_equal colour, rgba(image, x, y), "#{expected_shape.inspect} at (#{x}, #{y})" }
  end
  noise = gen_image_white_noise(64, 64, 0.5).data.count { |c| c.red == 255 }
  assert_true noise.between?(1500, 2600), noise.to_s
end

assert('a generator given no size answers an image without pixels') do
  [gen_image_colour(0, 5, RED), gen_image_colour(-1, 5, RED), gen_image_checked(4, 4, 0, 2, RED, BLUE),
   gen_image_gradient_v(1 << 20, 1 << 20, RED, BLUE)].each do |image|
    assert_equal [0, 0], [image.width, image.height]
    assert_equal [], image.data
    assert_equal CLEAR, rgba(image, 0, 0)
  end
end

assert('copies, crops, resizes, flips and turns keep the format and move the pixels') do
  [
    ['copy', ->(i) { image_copy(i) }, [4, 4, 1, 7], [[0, 0, R], [3, 3, W_]]],
    ['crop', ->(i) { image_crop(i, Rectangle.new(2, 0, 2, 2)); i }, [2, 2, 1, 7], [[0, 0, G], [1, 1, G]]],
    ['crop past the edge', ->(i) { image_crop(i, Rectangle.new(3, 3, 10, 10)); i }, [1, 1, 1, 7], [[0, 0, W_]]],
    ['crop missing the image', ->(i) { image_crop(i, Rectangle.new(5, 5, 2, 2)); i }, [4, 4, 1, 7], [[0, 0, R]]],
    ['resize_nn up', ->(i) { image_resize_nn(i, 8, 8); i }, [8, 8, 1, 7], [[0, 0, R], [7, 0, G], [0, 7, B], [4, 4, W_], [3, 3, R]]],
    ['resize_nn down', ->(i) { image_resize_nn(i, 2, 2); i }, [2, 2, 1, 7], [[0, 0, R], [1, 0, G], [0, 1, B], [1, 1, W_]]],
    ['resize_nn to nothing', ->(i) { image_resize_nn(i, 0, 3); i }, [4, 4, 1, 7], [[0, 0, R]]],
    ['flip vertical', ->(i) { image_flip_vertical(i); i }, [4, 4, 1, 7], [[0, 0, B], [3, 0, W_], [0, 3, R]]],
    ['flip horizontal', ->(i) { image_flip_horizontal(i); i }, [4, 4, 1, 7], [[0, 0, G], [0, 3, W_], [3, 0, R]]],
    ['rotate clockwise', ->(i) { image_rotate_cw(i); i }, [4, 4, 1, 7], [[0, 0, B], [3, 0, R], [3, 3, G], [0, 3, W_]]],
    ['rotate anticlockwise', ->(i) { image_rotate_ccw(i); i }, [4, 4, 1, 7], [[0, 0, G], [0, 3, R], [3, 3, B], [3, 0, W_]]],
  ].each do |label, edit, expected_shape, probes|
    image = load_image(QUADRANTS)
    result = edit.call(image)
    assert_equal expected_shape, shape(result), label
    assert_equal expected_shape[0] * expected_shape[1], result.data.size, label
    probes.each { |x, y, colour| assert_equal colour, rgba(result, x, y), "#{label} at (#{x}, #{y})" }
  end
end

assert('a quarter turn of a wide image swaps its sides') do
  wide = gen_image_colour(3, 1, WHITE)
  image_draw_rectangle(wide, 0, 0, 1, 1, Colour.new(255, 0, 0, 255))
  image_rotate_cw(wide)
  assert_equal [1, 3], [wide.width, wide.height]
  assert_equal R, rgba(wide, 0, 0)
  image_rotate_ccw(wide)
  image_rotate_ccw(wide)
  assert_equal R, rgba(wide, 0, 2)
end

assert('image_resize smooths and leaves an RGBA image') do
  image = gen_image_colour(2, 2, Colour.new(10, 20, 30, 255))
  image_resize(image, 5, 3)
  assert_equal [5, 3, 1, 7], shape(image)
  assert_equal [10, 20, 30, 255], rgba(image, 4, 2)
  halves = gen_image_colour(2, 1, BLACK)
  image_draw_rectangle(halves, 1, 0, 1, 1, WHITE)
  image_resize(halves, 4, 1)
  values = (0..3).map { |x| rgba(halves, x, 0)[0] }
  assert_equal [0, 64, 191, 255], values
end

assert('the colour adjustments, by their rules') do
  base = Colour.new(200, 100, 50, 255)
  [
    ['tint', ->(i) { image_colour_tint(i, Colour.new(128, 255, 0, 128)) }, [100, 100, 0, 128]],
    ['invert', ->(i) { image_colour_invert(i) }, [55, 155, 205, 255]],
    ['contrast 0', ->(i) { image_colour_contrast(i, 0) }, [200, 100, 50, 255]],
    # contrast 50 stretches by 1.5 squared about the middle: 2.25 v - 159.375, rounded
    ['contrast 50', ->(i) { image_colour_contrast(i, 50) }, [255, 66, 0, 255]],
    ['brightness', ->(i) { image_colour_brightness(i, 100) }, [255, 200, 150, 255]],
    ['brightness below -255 is -255', ->(i) { image_colour_brightness(i, -300) }, [0, 0, 0, 255]],
    ['replace', ->(i) { image_colour_replace(i, base, Colour.new(1, 2, 3, 4)) }, [1, 2, 3, 4]],
    ['replace of another colour', ->(i) { image_colour_replace(i, Colour.new(200, 100, 50, 254), WHITE) }, [200, 100, 50, 255]],
  ].each do |label, edit, expected|
    image = gen_image_colour(2, 2, base)
    assert_nil edit.call(image)
    assert_equal expected, rgba(image, 1, 1), label
    assert_equal 7, image.format, label
  end
  most = gen_image_colour(1, 1, Colour.new(120, 130, 140, 255))
  beyond = image_copy(most)
  image_colour_contrast(most, 100)
  image_colour_contrast(beyond, 500)
  assert_equal rgba(most, 0, 0), rgba(beyond, 0, 0)      # beyond 100 is 100
  grey = gen_image_colour(2, 2, base)
  image_colour_grayscale(grey)
  assert_equal [2, 2, 1, 1], shape(grey)                # 8-bit grey
  assert_equal [124, 124, 124, 255], rgba(grey, 0, 0)   # 0.299 R + 0.587 G + 0.114 B
end

assert('an edit of a grey image makes it RGBA; a copy is not changed by edits of the original') do
  grey = load_image('fixtures/images/grey_2x2.png')
  assert_equal 1, grey.format
  copy = image_copy(grey)
  image_colour_invert(grey)
  assert_equal 7, grey.format
  original = get_image_colour(copy, 0, 0)
  inverted = get_image_colour(grey, 0, 0)
  assert_equal 255 - original.red, inverted.red
  assert_equal 1, copy.format
end

assert('image_draw and image_draw_rectangle blend over the image, cut to it') do
  [
    ['rectangle', ->(d) { image_draw_rectangle(d, 1, 1, 2, 2, Colour.new(0, 255, 0, 255)) },
     [[1, 1, G], [2, 2, G], [0, 0, K], [3, 3, K]]],
    ['rectangle half outside', ->(d) { image_draw_rectangle(d, -1, -1, 2, 2, Colour.new(0, 255, 0, 255)) },
     [[0, 0, G], [1, 1, K]]],
    ['rectangle of no size', ->(d) { image_draw_rectangle(d, 1, 1, -2, 2, Colour.new(0, 255, 0, 255)) }, [[1, 1, K]]],
    ['translucent rectangle', ->(d) { image_draw_rectangle(d, 0, 0, 4, 4, Colour.new(255, 0, 0, 128)) },
     [[0, 0, [128, 0, 0, 255]]]],
    ['image', ->(d) { image_draw(d, gen_image_colour(2, 2, Colour.new(255, 0, 0, 255)), Rectangle.new(0, 0, 2, 2), Rectangle.new(1, 1, 2, 2), WHITE) },
     [[1, 1, R], [2, 2, R], [0, 0, K], [3, 3, K]]],
    ['image scaled', ->(d) { image_draw(d, load_image(QUADRANTS), Rectangle.new(0, 0, 2, 2), Rectangle.new(0, 0, 4, 4), WHITE) },
     [[0, 0, R], [3, 3, R]]],
    ['image part, tinted', ->(d) { image_draw(d, load_image(QUADRANTS), Rectangle.new(2, 2, 2, 2), Rectangle.new(2, 0, 2, 2), Colour.new(0, 0, 255, 255)) },
     [[2, 0, B], [3, 1, B], [1, 0, K]]],
  ].each do |label, draw, probes|
    image = gen_image_colour(4, 4, Colour.new(0, 0, 0, 255))
    draw.call(image)
    probes.each { |x, y, colour| assert_equal colour, rgba(image, x, y), "#{label} at (#{x}, #{y})" }
  end
end

assert('image_draw_text draws the built-in font as draw_text places it') do
  image = gen_image_colour(30, 20, BLACK)
  assert_nil image_draw_text(image, 'H', 2, 2, 10, WHITE)
  ink = []
  20.times { |y| 30.times { |x| ink << [x, y] if rgba(image, x, y)[0] > 0 } }
  xs = ink.map(&:first)
  ys = ink.map(&:last)
  assert_equal [2, 3, 6, 9], [xs.min, ys.min, xs.max, ys.max]   # H: 5 wide, rows 1 to 7
  big = gen_image_colour(40, 40, BLACK)
  image_draw_text(big, 'H', 0, 0, 20, WHITE)
  assert_equal W_, rgba(big, 0, 2)
  assert_equal W_, rgba(big, 1, 3)                          # each design pixel is 2x2
  assert_equal K, rgba(big, 2, 2)
end

assert('export_image writes a file that loads back; a bad path answers false') do
  image = load_image(QUADRANTS)
  path = "#{OUT}/exported_quadrants.png"
  assert_true export_image(image, path)
  again = load_image(path)
  assert_equal [4, 4], [again.width, again.height]
  assert_equal G, rgba(again, 3, 0)
  assert_false export_image(image, "#{OUT}/no-such-folder/x.png")
  assert_false export_image(image, "#{OUT}/x.unknown")
end

assert('unload_image leaves a record without pixels that every method refuses quietly') do
  image = load_image(QUADRANTS)
  assert_nil unload_image(image)
  assert_equal [4, 4], [image.width, image.height]
  assert_equal CLEAR, rgba(image, 0, 0)
  assert_equal [], image.data
  assert_equal 0, image_copy(image).width
  assert_false export_image(image, "#{OUT}/unloaded.png")
  image_flip_vertical(image)
  image_draw(gen_image_colour(2, 2, RED), image, Rectangle.new(0, 0, 2, 2), Rectangle.new(0, 0, 2, 2), WHITE)
  unload_image(image)                                       # twice: nothing happens
  made_up = Image.new(4, 4, 1, 7)
  image_colour_invert(made_up)
  unload_image(made_up)
  assert_equal [4, 4, 1, 7], shape(made_up)
end

assert('many edits and collections keep every record and its pixels apart') do
  kept = (1..20).map { |i| gen_image_colour(4, 4, Colour.new(i, 0, 0, 255)) }
  kept.each_with_index do |image, i|
    image_resize_nn(image, 8, 8)
    image_colour_invert(image)
    image_crop(image, Rectangle.new(0, 0, 3 + i % 3, 3))
    GC.start if i % 5 == 0
  end
  GC.start
  kept.each_with_index do |image, i|
    assert_equal [255 - (i + 1), 255, 255, 255], rgba(image, 0, 0)
    assert_equal 3 + i % 3, image.width
  end
end

init_window(160, 120, 'images to textures')

assert('load_texture_from_image and update_texture upload an image') do
  image = gen_image_colour(4, 4, Colour.new(0, 255, 0, 255))
  texture = load_texture_from_image(image)
  assert_equal [4, 4, 1, 7], [texture.width, texture.height, texture.mipmaps, texture.format]
  probe = lambda do
    begin_drawing
    clear_background(BLACK)
    draw_texture(texture, 10, 10, WHITE)
    c = get_screen_data.data[12 * 160 + 12]
    end_drawing
    [c.red, c.green, c.blue]
  end
  assert_equal [0, 255, 0], probe.call
  assert_nil update_texture(texture, gen_image_colour(4, 4, Colour.new(255, 0, 255, 255)))
  assert_equal [255, 0, 255], probe.call
  update_texture(texture, gen_image_colour(3, 4, WHITE))     # another size: nothing changes
  update_texture(texture, load_image('fixtures/images/grey_2x2.png'))
  assert_equal [255, 0, 255], probe.call
  unload_texture(texture)
  assert_equal 0, load_texture_from_image(Image.new(4, 4, 1, 7)).id
end

close_window

assert('the image methods check their argument kinds and count') do
  image = gen_image_colour(2, 2, RED)
  assert_raise(TypeError) { image_crop(Rectangle.new(0, 0, 1, 1), Rectangle.new(0, 0, 1, 1)) }
  assert_raise(TypeError) { image_flip_vertical(nil) }
  assert_raise(ArgumentError) { image_resize(image, 1) }
  assert_raise(TypeError) { image_draw_text(image, 5, 0, 0, 10, WHITE) }
  assert_raise(ArgumentError, 'string contains null byte') { image_draw_text(image, "a\0b", 0, 0, 10, WHITE) }
  assert_raise(TypeError) { gen_image_colour(2, 2, image) }
  assert_raise(TypeError) { get_image_colour(image, 'x', 0) }
  assert_equal [2, 2], [image.width, image.height]
end
