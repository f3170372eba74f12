# Text and fonts in a real window: the built-in font's sizes and spacing, draw_text_ex with
# loaded fonts (TrueType, BMFont, image font) and with Font.new records, the frame-rate counter,
# and the argument checks that raise before anything is drawn.

W = 200
H = 100
init_window(W, H, 'text')

DEJAVU = '/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf'

require_relative '../../support/screen_ink'

def ink_height(box)
  box[3] - box[1] + 1
end

assert('draw_text draws in the built-in font and answers nil') do
  box = nil
  pixels = frame { assert_nil draw_text('H', 10, 10, 10, WHITE) }
  box = ink(pixels)
  assert_not_equal nil, box
  assert_true box[0] >= 10 && box[1] >= 10 && box[2] < 20 && box[3] < 20, box.inspect
  c = pixels[box[1] * W + box[0]]
  assert_equal [255, 255, 255], [c.red, c.green, c.blue]
end

assert('a size below 10 is drawn at 10; size 20 is twice as tall') do
  at8 = ink(frame { draw_text('Hg', 10, 10, 8, WHITE) })
  at10 = ink(frame { draw_text('Hg', 10, 10, 10, WHITE) })
  at20 = ink(frame { draw_text('Hg', 10, 10, 20, WHITE) })
  assert_equal at10, at8
  assert_equal 2 * ink_height(at10), ink_height(at20)
end

assert('Float positions are truncated toward zero') do
  assert_equal ink(frame { draw_text('H', 12, 40, 10, WHITE) }), ink(frame { draw_text('H', 12.9, 40.2, 10, WHITE) })
end

assert('the gap between characters is a tenth of the size') do
  one = ink(frame { draw_text('I', 10, 10, 20, WHITE) })
  two = ink(frame { draw_text('II', 10, 10, 20, WHITE) })
  # The second I starts one glyph advance plus 2 pixels of spacing after the first.
  assert_true two[2] - one[2] > (one[2] - one[0] + 1) + 1, [one, two].inspect
end

assert('a newline starts a new line one and a half sizes down') do
  line = ink(frame { draw_text('H', 10, 10, 10, WHITE) })
  lines = ink(frame { draw_text("H\nH", 10, 10, 10, WHITE) })
  assert_equal line[1] + 15, lines[3] - (line[3] - line[1])
end

assert('an empty text draws nothing') do
  assert_nil ink(frame { assert_nil draw_text('', 0, 0, 20, WHITE) })
end

assert('broken UTF-8 bytes each draw as a question mark') do
  assert_equal ink(frame { draw_text('??', 10, 10, 10, WHITE) }), ink(frame { draw_text("\xff\x80", 10, 10, 10, WHITE) })
end

assert('a text with a NUL byte raises before anything is drawn') do
  pixels = frame do
    assert_raise(ArgumentError, 'string contains null byte') { draw_text("a\0b", 10, 10, 20, WHITE) }
    assert_raise(ArgumentError, 'string contains null byte') { draw_text_ex(Font.new(10, 95, 0), "a\0b", Vector2.new(10, 10), 20, 2, WHITE) }
  end
  assert_nil ink(pixels)
end

assert('draw_text checks its argument kinds and count') do
  assert_raise(TypeError) { draw_text(42, 0, 0, 20, WHITE) }
  assert_raise(TypeError) { draw_text('a', 0, 0, 20, 'white') }
  assert_raise(ArgumentError) { draw_text('a', 0, 0, 20) }
  assert_raise(TypeError) { draw_text_ex(WHITE, 'a', Vector2.new(0, 0), 20, 2, WHITE) }
  assert_raise(ArgumentError) { draw_fps(1) }
  assert_raise(ArgumentError) { load_font }
end

assert('load_font of a missing or broken file answers the built-in font') do
  %w[missing.ttf fixtures/images/garbage.png fixtures/fonts/missing_page.fnt].each do |file|
    font = load_font(file)
    assert_kind_of Font, font
    assert_equal [10, 191, 0], [font.base_size, font.chars_count, font.chars_padding], file
  end
  broken = load_font('fixtures/images/truncated.png')
  assert_equal ink(frame { draw_text('Hi', 10, 10, 20, WHITE) }),
               ink(frame { draw_text_ex(broken, 'Hi', Vector2.new(10, 10), 20, 2, WHITE) })
end

assert('a TrueType font loads at size 32 and scales to the given size') do
  font = load_font(DEJAVU)
  assert_equal [32, 95, 4], [font.base_size, font.chars_count, font.chars_padding]
  small = ink(frame { draw_text_ex(font, 'Hg', Vector2.new(10, 10), 20, 0, WHITE) })
  large = ink(frame { draw_text_ex(font, 'Hg', Vector2.new(10, 10), 40, 0, WHITE) })
  assert_true ink_height(large) > ink_height(small) * 1.7, [small, large].inspect
  assert_true large[2] - large[0] > (small[2] - small[0]) * 1.7
end

assert('chars_count beyond a font\'s glyphs never reads past its tables') do
  font = load_font(DEJAVU)
  font.chars_count = 100_000
  assert_not_equal nil, ink(frame { draw_text_ex(font, 'Hello', Vector2.new(10, 10), 32, 1, WHITE) })
  font.chars_count = 0
  assert_nil ink(frame { draw_text_ex(font, 'Hello', Vector2.new(10, 10), 32, 1, WHITE) })
  font.chars_count = 95
  font.base_size = 0
  assert_nil ink(frame { draw_text_ex(font, 'Hello', Vector2.new(10, 10), 32, 1, WHITE) })
end

assert('unload_texture of a made-up record never deletes a font\'s atlas') do
  font = load_font(DEJAVU)
  loaded = ink(frame { draw_text_ex(font, 'Hg', Vector2.new(10, 10), 32, 0, WHITE) })
  built_in = ink(frame { draw_text('Hg', 10, 10, 20, WHITE) })
  newest = load_texture('fixtures/fonts/tiny_page.png')   # no atlas has a larger id
  assert_true newest.id > 0
  (1..newest.id - 1).each { |id| unload_texture(Texture2D.new(id, 1, 1, 1, 7)) }
  assert_equal loaded, ink(frame { draw_text_ex(font, 'Hg', Vector2.new(10, 10), 32, 0, WHITE) })
  assert_equal built_in, ink(frame { draw_text('Hg', 10, 10, 20, WHITE) })
  unload_texture(newest)
end

assert('a BMFont draws its glyph boxes from the page image') do
  font = load_font('fixtures/fonts/tiny.fnt')
  assert_equal [8, 2, 0], [font.base_size, font.chars_count, font.chars_padding]
  box = ink(frame { draw_text_ex(font, 'A', Vector2.new(10, 10), 16, 0, WHITE) })
  assert_equal [10, 12, 15, 21], box                    # 3x5 at offset (0, 1), scaled by 2
end

assert('an image font finds its glyphs between key-colour pixels') do
  font = load_font('fixtures/fonts/image_font.png')
  assert_equal [5, 3, 0], [font.base_size, font.chars_count, font.chars_padding]
  box = ink(frame { draw_text_ex(font, ' !', Vector2.new(10, 10), 5, 1, WHITE) })
  assert_equal [14, 10, 15, 14], box                    # '!' is the 2-wide glyph after the 3-wide space
end

assert('a Font made with Font.new draws with the built-in font') do
  made_up = Font.new(10, 95, 0)
  assert_equal ink(frame { draw_text('Hi', 10, 10, 20, WHITE) }),
               ink(frame { draw_text_ex(made_up, 'Hi', Vector2.new(10, 10), 20, 2, WHITE) })
end

assert('draw_fps draws the rate in the colour of its band') do
  pixels = frame { assert_nil draw_fps(10, 10) }
  colours = pixels.reject { |p| p.red == 0 && p.green == 0 && p.blue == 0 }.map { |p| [p.red, p.green, p.blue] }.uniq
  assert_false colours.empty?
  assert_true colours.all? { |c| [[0, 158, 47], [255, 161, 0], [230, 41, 55]].include?(c) }, colours.inspect
end

close_window

assert('the built-in font draws again in a window opened later') do
  init_window(W, H, 'text again')
  assert_not_equal nil, ink(frame { draw_text('Hi', 10, 10, 20, WHITE) })
  close_window
end
