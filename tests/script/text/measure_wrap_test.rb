# Measuring text, text in a box, single glyphs, loading a font at a size for chosen code points,
# unloading fonts, and the built-in font's Latin-1 glyphs, in a real window. Widths of the
# built-in font's glyphs used below: H 5, i 1, e 4, l 2, o 4, a 4, b 4, space 3, Æ 7, _ 5.

W = 200
H = 100
init_window(W, H, 'measure and wrap')

DEJAVU = '/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf'

require_relative '../../support/screen_ink'

def rgb(pixels, x, y)
  c = pixels[y * W + x]
  [c.red, c.green, c.blue]
end

assert('measure_text: advances plus a tenth of the size between glyphs, widest line') do
  [
    ['Hi', 10, 7],            # 5 + 1 + 1
    ['Hi', 20, 14],           # (5 + 1) * 2 + 2
    ['Hi', 4, 7],             # below 10 measures at 10
    ["Hi\nHello", 10, 21],    # Hello: 5 + 4 + 2 + 2 + 4 + 4 gaps
    ['', 20, 0],
    ['Æ', 10, 7],             # a glyph of its own, not the 5-wide fallback
    ["\xff", 10, 5]           # a broken byte measures as '?'
  ].each do |text, size, width|
    assert_equal width, measure_text(text, size), [text, size].inspect
  end
end

assert('measure_text agrees with the ink draw_text leaves') do
  %w[Hello Wall Hi].each do |text|
    box = ink(frame { draw_text(text, 10, 10, 20, WHITE) })
    assert_equal measure_text(text, 20), box[2] - box[0] + 1, text
  end
end

assert('measure_text_ex: size and spacing as given, height by lines') do
  font = get_font_default
  [
    ['Hi', 20, 3, [15.0, 20.0]],          # 6 * 2 + 3
    ["Hi\nH", 10, 0, [6.0, 25.0]],        # a line break adds one and a half base sizes
    ['', 10, 1, [0.0, 10.0]]
  ].each do |text, size, spacing, expected|
    v = measure_text_ex(font, text, size, spacing)
    assert_kind_of Vector2, v
    assert_equal expected, [v.x, v.y], text.inspect
  end
  ttf = load_font_ex(DEJAVU, 30, [])
  assert_true measure_text_ex(ttf, 'Hello', 60, 0).x > measure_text_ex(ttf, 'Hello', 30, 0).x * 1.9
end

assert('the built-in font has its Latin-1 glyphs and keeps its metrics') do
  font = get_font_default
  assert_equal [10, 191, 0], [font.base_size, font.chars_count, font.chars_padding]
  # é: the acute in rows 0 and 1 above an e in rows 3 to 7, 4 wide
  assert_equal [10, 10, 13, 17], ink(frame { draw_text('é', 10, 10, 10, WHITE) })
  assert_equal [10, 17, 14, 17], ink(frame { draw_text('_', 10, 10, 10, WHITE) })
  'é à ü ß ©'.split(' ').each do |letter|
    assert_not_equal ink(frame { draw_text('_', 10, 10, 10, WHITE) }), ink(frame { draw_text(letter, 10, 10, 10, WHITE) }), letter
  end
  assert_equal ink(frame { draw_text('H', 10, 10, 10, WHITE) }), [10, 11, 14, 17]   # ASCII as before
end

assert('get_glyph_index: the glyph of a code point, else the fallback') do
  font = get_font_default
  [[' '.ord, 0], ['A'.ord, 33], ['~'.ord, 94], [0xA0, 95], [0xE9, 168], [0xFF, 190],
   [0x7F, 63], [0x4E2D, 63], [-1, 63]].each do |codepoint, index|
    assert_equal index, get_glyph_index(font, codepoint), codepoint.to_s
  end
  subset = load_font_ex(DEJAVU, 20, [0x41, 0xE9, 0x3F])
  assert_equal [0, 1, 2], [0x41, 0xE9, 0x4E2D].map { |c| get_glyph_index(subset, c) }   # '?' stands in
end

assert('draw_text_codepoint draws the one glyph draw_text would') do
  font = get_font_default
  [0xE9, 'H'.ord, 0xC6].each do |codepoint|
    assert_equal ink(frame { draw_text([codepoint].pack('U'), 10, 10, 20, WHITE) }),
                 ink(frame { assert_nil draw_text_codepoint(font, codepoint, Vector2.new(10, 10), 20, WHITE) })
  end
  assert_nil ink(frame { draw_text_codepoint(font, 32, Vector2.new(10, 10), 20, WHITE) })
end

assert('load_font_ex renders the given code points at the given size') do
  [
    [[DEJAVU, 24, [0x41, 0xE9, 0x4E2D]], [24, 3]],
    [[DEJAVU, 16, []], [16, 95]],
    [[DEJAVU, 0, []], [10, 191]],                       # no size to render at: the built-in font
    [['missing.ttf', 24, [65]], [10, 191]],
    [['fixtures/fonts/tiny.fnt', 24, [65]], [8, 2]]     # not an outline font: as load_font
  ].each do |args, expected|
    font = load_font_ex(*args)
    assert_equal expected, [font.base_size, font.chars_count], args.inspect
  end
  accented = load_font_ex(DEJAVU, 24, [0xE9])
  assert_not_equal nil, ink(frame { draw_text_ex(accented, 'é', Vector2.new(10, 10), 24, 0, WHITE) })
  assert_raise(TypeError) { load_font_ex(DEJAVU, 24, ['a']) }
  assert_raise(TypeError) { load_font_ex(DEJAVU, 24, nil) }
end

assert('unload_font: the font draws nothing afterwards; other fonts are left alone') do
  font = load_font_ex(DEJAVU, 24, [])
  assert_not_equal nil, ink(frame { draw_text_ex(font, 'Hi', Vector2.new(10, 10), 24, 0, WHITE) })
  assert_nil unload_font(font)
  assert_nil ink(frame { draw_text_ex(font, 'Hi', Vector2.new(10, 10), 24, 0, WHITE) })
  unload_font(font)                                     # twice: nothing happens
  unload_font(get_font_default)
  unload_font(Font.new(10, 95, 0))
  assert_not_equal nil, ink(frame { draw_text('Hi', 10, 10, 20, WHITE) })
  assert_equal [0, 0], [measure_text_ex(font, 'Hi', 24, 0).x, get_glyph_index(font, 65)]
end

assert('draw_text_rec breaks lines at the box edge; word wrap breaks between words') do
  font = get_font_default
  # Size 10, spacing 1: a 5, b 5, space 4 pixels. 'aaa bbbb' in a box 30 wide: the second b
  # would reach the edge (24 + 5 + 1 >= 30). An a's ink is rows 3 to 7, a b's 1 to 7.
  box = Rectangle.new(10, 10, 30, 40)
  [
    [false, [10, 11, 32, 32]],      # 'aaa b' / 'bbb': line 1 ends with the b at 19, its ink at 29 - 32
    [true, [10, 13, 28, 32]]        # 'aaa' / 'bbbb': line 1 has no b; line 2's last b at 15
  ].each do |wrap, expected|
    assert_equal expected, ink(frame { assert_nil draw_text_rec(font, 'aaa bbbb', box, 10, 1, wrap, WHITE) }), wrap.to_s
  end
  # First line's ink only: a's rows 3 to 7; the second line starts 15 lower
  assert_equal [10, 13, 23, 17], ink(frame { draw_text_rec(font, 'aaa bbbb', Rectangle.new(10, 10, 30, 24), 10, 1, true, WHITE) })
  # A word longer than the box breaks inside it; a newline always breaks
  # (two a's a line: the third would reach the edge, 10 + 5 + 1 >= 16; the third line just fits)
  assert_equal [10, 13, 18, 47], ink(frame { draw_text_rec(font, 'aaaaaa', Rectangle.new(10, 10, 16, 40), 10, 1, true, WHITE) })
  assert_equal [10, 13, 13, 32], ink(frame { draw_text_rec(font, "a\nb", Rectangle.new(10, 10, 100, 40), 10, 1, false, WHITE) })
  assert_nil ink(frame { draw_text_rec(font, 'aaa', Rectangle.new(10, 10, 100, 9), 10, 1, true, WHITE) })
  assert_nil ink(frame { draw_text_rec(font, '', box, 10, 1, true, WHITE) })
end

assert('draw_text_rec_ex draws the selected code points over their background') do
  font = get_font_default
  pixels = frame do
    draw_text_rec_ex(font, 'aaa', Rectangle.new(10, 10, 100, 40), 10, 1, false, WHITE, 1, 1, BLUE, RED)
  end
  assert_equal [230, 41, 55], rgb(pixels, 14, 10)       # the second a's background starts 1 left of it
  assert_equal [0, 121, 241], rgb(pixels, 16, 13)       # its ink, in the selection colour
  assert_equal [255, 255, 255], rgb(pixels, 11, 13)     # the first a as usual
  assert_equal [0, 0, 0], rgb(pixels, 9, 10)
  none = frame { draw_text_rec_ex(font, 'aaa', Rectangle.new(10, 10, 100, 40), 10, 1, false, WHITE, -1, 5, BLUE, RED) }
  assert_equal [255, 255, 255], rgb(none, 16, 13)
end

assert('the new text methods check their argument kinds and count') do
  font = get_font_default
  assert_raise(TypeError) { measure_text(42, 10) }
  assert_raise(ArgumentError) { measure_text('a') }
  assert_raise(ArgumentError, 'string contains null byte') { measure_text("a\0b", 10) }
  assert_raise(TypeError) { measure_text_ex(WHITE, 'a', 10, 1) }
  assert_raise(TypeError) { draw_text_rec(font, 'a', Vector2.new(0, 0), 10, 1, true, WHITE) }
  assert_raise(ArgumentError) { draw_text_rec_ex(font, 'a', Rectangle.new(0, 0, 9, 9), 10, 1, true, WHITE, 0, 1, RED) }
  assert_raise(TypeError) { draw_text_codepoint(font, 'a', Vector2.new(0, 0), 10, WHITE) }
  assert_raise(ArgumentError) { get_font_default(1) }
  assert_raise(TypeError) { unload_font(nil) }
end

close_window
