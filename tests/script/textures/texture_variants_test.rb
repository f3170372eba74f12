# The texture drawing variants (v, ex, rec, quad, tiled, n-patch), sampling (filter, wrap,
# mipmaps), render textures and blend modes, probed through get_screen_data. The quadrant
# texture is 4x4: red, green, blue and white 2x2 quadrants.

W = 160
H = 120
init_window(W, H, 'texture variants')

QUADRANTS = 'fixtures/images/quadrants_4x4.png'
RED_ = [255, 0, 0]
GREEN_ = [0, 255, 0]
BLUE_ = [0, 0, 255]
WHITE_ = [255, 255, 255]
NONE = [0, 0, 0]

def frame(background = BLACK)
  GC.start
  begin_drawing
  clear_background(background)
  yield
  shot = get_screen_data
  end_drawing
  pixels = shot.data
  ->(x, y) { c = pixels[y * W + x]; [c.red, c.green, c.blue] }
end

# Each probe is [x, y, [r, g, b]]
def assert_probes(at, probes, label)
  probes.each { |x, y, rgb| assert_equal rgb, at.call(x, y), "#{label} at (#{x}, #{y})" }
end

def assert_near(expected, actual, label, tolerance = 2)
  close = expected.zip(actual).all? { |e, a| (e - a).abs <= tolerance }
  assert_true close, "#{label}: expected #{expected.inspect}, got #{actual.inspect}"
end

T = load_texture(QUADRANTS)

assert('the drawing variants place, scale, turn and cut the texture') do
  [
    ['v', -> { draw_texture_v(T, Vector2.new(40, 40), WHITE) },
     [[40, 40, RED_], [42, 40, GREEN_], [40, 42, BLUE_], [43, 43, WHITE_], [44, 44, NONE]]],
    ['ex scaled by 10', -> { draw_texture_ex(T, Vector2.new(40, 40), 0, 10, WHITE) },
     [[50, 50, RED_], [70, 50, GREEN_], [50, 70, BLUE_], [70, 70, WHITE_], [81, 50, NONE]]],
    # turned a quarter clockwise about its top-left corner: it lies to the left of x = 80
    ['ex turned 90 degrees', -> { draw_texture_ex(T, Vector2.new(80, 40), 90, 10, WHITE) },
     [[50, 50, BLUE_], [70, 50, RED_], [50, 70, WHITE_], [70, 70, GREEN_], [85, 50, NONE]]],
    ['rec', -> { draw_texture_rec(T, Rectangle.new(2, 0, 2, 2), Vector2.new(40, 40), WHITE) },
     [[40, 40, GREEN_], [41, 41, GREEN_], [42, 40, NONE], [40, 42, NONE]]],
    ['rec mirrored', -> { draw_texture_rec(T, Rectangle.new(0, 0, -4, 4), Vector2.new(40, 40), WHITE) },
     [[40, 40, GREEN_], [42, 40, RED_], [40, 42, WHITE_]]],
    ['quad tiled twice', -> { draw_texture_quad(T, Vector2.new(2, 2), Vector2.new(0, 0), Rectangle.new(40, 40, 40, 40), WHITE) },
     [[45, 45, RED_], [55, 45, GREEN_], [65, 45, RED_], [45, 55, BLUE_], [75, 75, WHITE_]]],
    ['quad offset by half', -> { draw_texture_quad(T, Vector2.new(1, 1), Vector2.new(0.5, 0), Rectangle.new(40, 40, 40, 40), WHITE) },
     [[45, 45, GREEN_], [65, 45, RED_]]],
    # 20-pixel tiles from (40, 40) over 30x30: the second column and row show half a tile
    ['tiled', -> { draw_texture_tiled(T, Rectangle.new(0, 0, 4, 4), Rectangle.new(40, 40, 30, 30), Vector2.new(0, 0), 0, 5, WHITE) },
     [[45, 45, RED_], [55, 45, GREEN_], [65, 45, RED_], [65, 65, RED_], [45, 65, RED_], [72, 45, NONE], [45, 72, NONE]]],
  ].each do |label, draw, probes|
    assert_probes(frame { assert_nil draw.call }, probes, label)
  end
end

assert('draw_texture_tiled draws nothing for a scale or tile below one pixel') do
  [[0, 4], [-1, 4], [0.1, 4], [5, 0]].each do |scale, side|
    at = frame { draw_texture_tiled(T, Rectangle.new(0, 0, side, side), Rectangle.new(40, 40, 30, 30), Vector2.new(0, 0), 0, scale, WHITE) }
    assert_equal NONE, at.call(45, 45), [scale, side].inspect
  end
end

assert('draw_texture_npatch keeps the borders and stretches the middle') do
  nine = NPatchInfo.new(Rectangle.new(0, 0, 4, 4), 2, 2, 2, 2, NPATCH_NINE_PATCH)
  assert_equal [Rectangle, 2, 2, 2, 2, 0], [nine.source.class, nine.left, nine.top, nine.right, nine.bottom, nine.layout]
  # 2x2 corners keep their size; the edges and middle sample the cut between the halves
  at = frame { assert_nil draw_texture_npatch(T, nine, Rectangle.new(40, 40, 40, 40), Vector2.new(0, 0), 0, WHITE) }
  assert_probes(at, [[40, 40, RED_], [41, 41, RED_], [78, 40, GREEN_], [40, 78, BLUE_], [79, 79, WHITE_],
                     [60, 40, GREEN_], [40, 60, BLUE_], [60, 60, WHITE_], [80, 80, NONE]], 'nine-patch')
  # smaller than its borders: they shrink in proportion and the middle goes
  at = frame { draw_texture_npatch(T, nine, Rectangle.new(40, 40, 2, 2), Vector2.new(0, 0), 0, WHITE) }
  assert_probes(at, [[40, 40, RED_], [41, 40, GREEN_], [40, 41, BLUE_], [41, 41, WHITE_], [42, 42, NONE]], 'shrunk')
  # a horizontal three-patch keeps the source's height
  three = NPatchInfo.new(Rectangle.new(0, 0, 4, 4), 2, 0, 2, 0, NPATCH_THREE_PATCH_HORIZONTAL)
  at = frame { draw_texture_npatch(T, three, Rectangle.new(40, 40, 40, 10), Vector2.new(0, 0), 0, WHITE) }
  assert_probes(at, [[40, 40, RED_], [40, 43, BLUE_], [60, 40, GREEN_], [60, 43, WHITE_], [60, 44, NONE]], 'three-patch')
  # the origin moves the whole patch
  at = frame { draw_texture_npatch(T, nine, Rectangle.new(50, 50, 40, 40), Vector2.new(10, 10), 0, WHITE) }
  assert_probes(at, [[40, 40, RED_], [79, 79, WHITE_]], 'origin')
  bad = NPatchInfo.new(Rectangle.new(0, 0, 4, 4), 2, 2, 2, 2, 7)
  assert_equal NONE, frame { draw_texture_npatch(T, bad, Rectangle.new(40, 40, 40, 40), Vector2.new(0, 0), 0, WHITE) }.call(50, 50)
end

assert('set_texture_filter: bilinear mixes neighbouring texels, point keeps them') do
  t = load_texture(QUADRANTS)
  assert_nil set_texture_filter(t, TEXTURE_FILTER_BILINEAR)
  mixed = frame { draw_texture_ex(t, Vector2.new(40, 40), 0, 10, WHITE) }.call(59, 45)
  assert_true mixed[0].between?(60, 200) && mixed[1].between?(60, 200), mixed.inspect
  set_texture_filter(t, TEXTURE_FILTER_POINT)
  assert_equal RED_, frame { draw_texture_ex(t, Vector2.new(40, 40), 0, 10, WHITE) }.call(59, 45)
  unload_texture(t)
end

assert('set_texture_wrap: clamp repeats the edge texels instead of the texture') do
  t = load_texture(QUADRANTS)
  draw = -> { draw_texture_quad(t, Vector2.new(2, 1), Vector2.new(0, 0), Rectangle.new(40, 40, 40, 20), WHITE) }
  assert_equal RED_, frame { draw.call }.call(65, 45)
  assert_nil set_texture_wrap(t, TEXTURE_WRAP_CLAMP)
  assert_equal GREEN_, frame { draw.call }.call(65, 45)
  set_texture_wrap(t, TEXTURE_WRAP_MIRROR_REPEAT)
  assert_equal GREEN_, frame { draw.call }.call(65, 45)
  unload_texture(t)
end

assert('gen_texture_mipmaps counts the levels in the record and its mirror') do
  t = load_texture(QUADRANTS)
  assert_nil gen_texture_mipmaps(t)
  assert_equal 3, t.mipmaps                               # 4x4, 2x2, 1x1
  forged = Texture2D.new(999_999, 64, 64, 1, 7)
  gen_texture_mipmaps(forged)
  assert_equal 1, forged.mipmaps
  unload_texture(t)
end

assert('a render texture drawn back with a negative source height appears upright') do
  target = load_render_texture(40, 30)
  assert_kind_of RenderTexture2D, target
  assert_true target.id > 0
  assert_equal [40, 30, 1, 7], [target.texture.width, target.texture.height, target.texture.mipmaps, target.texture.format]
  assert_equal 0, target.depth.id
  at = frame do
    assert_nil begin_texture_mode(target)
    clear_background(BLACK)
    draw_rectangle(0, 0, 40, 10, RED)        # a band at the top
    draw_rectangle(0, 20, 40, 10, BLUE)      # and one at the bottom
    assert_nil end_texture_mode
    draw_texture_rec(target.texture, Rectangle.new(0, 0, 40, -30), Vector2.new(10, 10), WHITE)
    draw_texture_rec(target.texture, Rectangle.new(0, 0, 40, 30), Vector2.new(60, 10), WHITE)
    draw_rectangle(150, 110, 5, 5, GREEN)    # the window's own size is back
  end
  assert_probes(at, [[20, 12, [230, 41, 55]], [20, 35, [0, 121, 241]],     # upright
                     [70, 12, [0, 121, 241]], [70, 35, [230, 41, 55]],     # upside down
                     [20, 25, NONE], [152, 112, [0, 228, 48]], [120, 12, NONE]], 'render texture')
  unload_render_texture(target)
end

assert('drawing into a render texture maps its own size, and a camera does not carry in or out') do
  target = load_render_texture(20, 20)
  camera = Camera2D.new(Vector2.new(0, 0), Vector2.new(0, 0), 0, 4)
  at = frame do
    begin_mode2D(camera)
    begin_texture_mode(target)
    draw_rectangle(15, 15, 5, 5, WHITE)      # the target's bottom-right corner, unzoomed
    end_texture_mode
    draw_rectangle(100, 100, 2, 2, RED)      # the window, unzoomed too
    draw_texture_rec(target.texture, Rectangle.new(0, 0, 20, -20), Vector2.new(0, 0), WHITE)
  end
  assert_probes(at, [[17, 17, WHITE_], [14, 14, NONE], [100, 100, [230, 41, 55]]], 'modes')
  unload_render_texture(target)
end

assert('a render texture belongs to itself: unload_texture of its texture keeps it, unloading it ends it') do
  target = load_render_texture(10, 10)
  draw_back = -> { draw_texture(target.texture, 40, 40, WHITE) }
  fill = -> { begin_texture_mode(target); clear_background(GREEN); end_texture_mode }
  assert_equal [0, 228, 48], frame { fill.call; draw_back.call }.call(45, 45)
  unload_texture(target.texture)
  assert_equal [0, 228, 48], frame { draw_back.call }.call(45, 45)
  assert_nil unload_render_texture(target)
  assert_equal NONE, frame { draw_back.call }.call(45, 45)
  # an unloaded or made-up target binds nothing: drawing goes to the window
  [target, RenderTexture2D.new(target.id, target.texture, target.depth), RenderTexture2D.new(1, T, T)].each do |stale|
    at = frame { begin_texture_mode(stale); draw_rectangle(0, 0, 5, 5, WHITE); end_texture_mode }
    assert_equal WHITE_, at.call(2, 2)
  end
  unload_render_texture(target)
end

assert('load_render_texture of no size answers an empty record') do
  [[0, 10], [10, -1], [1 << 20, 1 << 20]].each do |w, h|
    target = load_render_texture(w, h)
    assert_equal [0, 0], [target.id, target.texture.id], [w, h].inspect
  end
end

assert('get_screen_data inside texture mode reads the window') do
  target = load_render_texture(10, 10)
  begin_drawing
  clear_background(RED)
  begin_texture_mode(target)
  clear_background(BLUE)
  c = get_screen_data.data[0]
  end_texture_mode
  end_drawing
  assert_equal [230, 41, 55], [c.red, c.green, c.blue]
  unload_render_texture(target)
end

assert('the blend modes combine the source with the destination as the library does') do
  grey = Colour.new(100, 100, 100, 255)
  opaque = Colour.new(200, 150, 120, 255)
  half = Colour.new(200, 150, 120, 128)
  [
    [BLEND_ALPHA, opaque, [200, 150, 120]],
    [BLEND_ALPHA, half, [150, 125, 110]],
    [BLEND_ADDITIVE, opaque, [255, 250, 220]],
    [BLEND_ADDITIVE, half, [200, 175, 160]],
    [BLEND_MULTIPLIED, opaque, [78, 59, 47]],
    [BLEND_MULTIPLIED, half, [128, 109, 97]],
    [BLEND_ADD_COLORS, opaque, [255, 250, 220]],
    [BLEND_SUBTRACT_COLORS, opaque, [100, 50, 20]],
  ].each do |mode, colour, expected|
    at = frame(grey) do
      assert_nil begin_blend_mode(mode)
      draw_rectangle(40, 40, 10, 10, colour)
      assert_nil end_blend_mode
      draw_rectangle(60, 40, 10, 10, opaque)   # alpha blending again
    end
    assert_near expected, at.call(45, 45), "mode #{mode} with alpha #{colour.alpha}"
    assert_equal [200, 150, 120], at.call(65, 45), "after mode #{mode}"
  end
end

assert('an opaque texture still blends under the other modes') do
  at = frame(Colour.new(100, 100, 100, 255)) do
    begin_blend_mode(BLEND_ADDITIVE)
    draw_texture_ex(T, Vector2.new(40, 40), 0, 10, WHITE)
    end_blend_mode
  end
  assert_equal [255, 100, 100], at.call(50, 50)
  assert_equal [100, 255, 100], at.call(70, 50)
end

assert('an unknown blend mode changes nothing') do
  at = frame(Colour.new(100, 100, 100, 255)) do
    begin_blend_mode(99)
    draw_rectangle(40, 40, 10, 10, Colour.new(200, 150, 120, 255))
    end_blend_mode
  end
  assert_equal [200, 150, 120], at.call(45, 45)
end

assert('the texture constants and classes') do
  assert_equal [0, 1, 2, 3, 4, 5], [TEXTURE_FILTER_POINT, TEXTURE_FILTER_BILINEAR, TEXTURE_FILTER_TRILINEAR,
                                    TEXTURE_FILTER_ANISOTROPIC_4X, TEXTURE_FILTER_ANISOTROPIC_8X, TEXTURE_FILTER_ANISOTROPIC_16X]
  assert_equal [0, 1, 2, 3], [TEXTURE_WRAP_REPEAT, TEXTURE_WRAP_CLAMP, TEXTURE_WRAP_MIRROR_REPEAT, TEXTURE_WRAP_MIRROR_CLAMP]
  assert_equal [0, 1, 2], [NPATCH_NINE_PATCH, NPATCH_THREE_PATCH_VERTICAL, NPATCH_THREE_PATCH_HORIZONTAL]
  assert_equal [0, 1, 2, 3, 4], [BLEND_ALPHA, BLEND_ADDITIVE, BLEND_MULTIPLIED, BLEND_ADD_COLORS, BLEND_SUBTRACT_COLORS]
  info = NPatchInfo.new(Rectangle.new(1, 2, 3, 4), 5, 6, 7, 8, 2)
  assert_equal [1.0, 2.0, 3.0, 4.0], [info.source.x, info.source.y, info.source.width, info.source.height]
  info.source = Rectangle.new(0, 0, 9, 9)
  info.left = 1
  assert_equal [9.0, 1], [info.source.width, info.left]
  assert_equal %i[source left top right bottom layout], info.to_h.keys
  forged = RenderTexture2D.new(4, Texture2D.new(5, 6, 7, 1, 7), Texture2D.new(0, 0, 0, 0, 0))
  assert_equal [4, 5, 6], [forged.id, forged.texture.id, forged.texture.width]
  assert_raise(ArgumentError) { NPatchInfo.new(Rectangle.new(0, 0, 1, 1), 1, 1, 1, 1) }
  assert_raise(TypeError) { RenderTexture2D.new(1, Rectangle.new(0, 0, 1, 1), T) }
  assert_raise(TypeError) { begin_texture_mode(T) }
  assert_raise(TypeError) { draw_texture_npatch(T, Rectangle.new(0, 0, 1, 1), Rectangle.new(0, 0, 1, 1), Vector2.new(0, 0), 0, WHITE) }
  assert_raise(ArgumentError) { end_texture_mode(1) }
end

unload_texture(T)
close_window
