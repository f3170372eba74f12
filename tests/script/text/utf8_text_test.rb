# Text beyond ASCII reaches the engine as the same UTF-8 bytes it always did: each character,
# however many bytes it takes, is one glyph (the font's fallback glyph when the font lacks it),
# with a loaded TrueType font and with the built-in one.

W = 200
H = 60
init_window(W, H, 'utf8 text')
DEJAVU = '/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf'

# [left, top, right, bottom] of the lit pixels of one frame drawn by the block, or nil.
def ink
  GC.start
  begin_drawing
  clear_background(BLACK)
  yield
  pixels = get_screen_data.data
  end_drawing
  lit = []
  pixels.each_with_index { |p, i| lit << i if p.red > 0 || p.green > 0 || p.blue > 0 }
  return nil if lit.empty?
  xs = lit.map { |i| i % W }
  ys = lit.map { |i| i / W }
  [xs.min, ys.min, xs.max, ys.max]
end

assert('"é€" is two glyphs of a loaded TrueType font, drawn from its five bytes') do
  font = load_font(DEJAVU)
  text = 'é€'
  assert_equal [2, 5], [text.length, text.bytesize]
  two = ink { draw_text_ex(font, text, Vector2.new(10, 10), 32, 2, WHITE) }
  assert_equal ink { draw_text_ex(font, '__', Vector2.new(10, 10), 32, 2, WHITE) }, two
  assert_not_equal ink { draw_text_ex(font, '_____', Vector2.new(10, 10), 32, 2, WHITE) }, two
end

# The built-in font has the Latin-1 letters (é) and draws its fallback glyph for the rest (€).
assert('"é€" is two glyphs of the built-in font, and a character cut from it one') do
  assert_equal ink { draw_text('é_', 10, 10, 20, WHITE) }, ink { draw_text('é€', 10, 10, 20, WHITE) }
  assert_equal ink { draw_text('A_', 10, 10, 20, WHITE) }, ink { draw_text('A€é'[0...-1], 10, 10, 20, WHITE) }
end

close_window
