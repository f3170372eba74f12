# Strings count characters (UTF-8): multi-byte text is measured, indexed and cut by character,
# while ASCII text, byte access and invalid bytes behave as before.

# Each row: [expression, expected, -> { actual }].
def rows(table)
  table.each do |name, expected, actual|
    assert(name) { assert_equal expected, actual.call }
  end
end

rows [
  # ASCII: as with byte strings.
  ['ASCII length and bytesize', [5, 5], -> { ['hello'.length, 'hello'.bytesize] }],
  ['ASCII [] and slices', ['e', 'ell', 'hell', nil], -> { ['hello'[1], 'hello'[1, 3], 'hello'[0...-1], 'hello'[9]] }],
  ['ASCII chars, reverse, each_char', [%w[a b c], 'cba', %w[a b c]], -> { ['abc'.chars, 'abc'.reverse, 'abc'.each_char.to_a] }],
  ['ASCII index and rindex', [2, 3, nil], -> { ['hello'.index('l'), 'hello'.rindex('l'), 'hello'.index('z')] }],
  ['ASCII ljust, rjust, center', ['ab..', '..ab', '.ab.'], -> { ['ab'.ljust(4, '.'), 'ab'.rjust(4, '.'), 'ab'.center(4, '.')] }],
  ['ASCII upcase, succ, ord, split', ['AB', 'ac', 97, %w[a b]], -> { ['ab'.upcase, 'ab'.succ, 'a'.ord, 'ab'.split('')] }],
  # Multi-byte characters count as one each.
  ['length counts characters, bytesize bytes', [2, 5], -> { ['é€'.length, 'é€'.bytesize] }],
  ['[] takes characters', ['€', 'é', '€', 'é€'], -> { ['é€'[1], 'é€'[0], 'é€'[-1], 'aé€b'[1, 2]] }],
  ['cutting the last character (Backspace)', ['Hé', ''], -> { ['Hé€'[0...-1], 'é'[0...-1]] }],
  ['chars and each_char', [%w[é €], %w[é €]], -> { ['é€'.chars, 'é€'.each_char.to_a] }],
  ['reverse keeps characters whole', '€é', -> { 'é€'.reverse }],
  ['index and rindex count characters', [1, 3, 2], -> { ['é€'.index('€'), 'aé€b'.index('b'), 'ééé'.rindex('é')] }],
  ['ljust, rjust and center pad to characters', ['é€.', '.é€', '*é€*'], -> { ['é€'.ljust(3, '.'), 'é€'.rjust(3, '.'), 'é€'.center(4, '*')] }],
  ['ord and codepoints', [8364, [233, 8364]], -> { ['€'.ord, 'é€'.codepoints] }],
  ['the bytes are the same as before', [[195, 169, 226, 130, 172], 'é'], -> { ['é€'.bytes, 'é€'.byteslice(0, 2)] }],
  ['typed code points build text (String#<< Integer)', ['Hé€😀', 4], -> { typed = +''; [72, 233, 8364, 0x1F600].each { |cp| typed << cp }; [typed, typed.length] }],
  ['Integer#chr: 0..255 one byte as before, beyond 255 UTF-8', [["\xE9".bytes, 1], ['€', 1]], -> { [[233.chr.bytes, 233.chr.bytesize], [8364.chr, 8364.chr.length]] }],
  ['Integer#chr(Encoding::UTF_8) for every code point', ['é', 'H'], -> { [233.chr(Encoding::UTF_8), 72.chr(Encoding::UTF_8)] }],
  ['inspect shows the characters', '"é€"', -> { 'é€'.inspect }],
  ['each invalid byte is one character', [3, ["a", "\xFF", "b"]], -> { ["a\xFFb".length, "a\xFFb".chars] }],
  ['a lone continuation byte and a cut character', [1, 2], -> { ["\x80".length, "\xE2\x82".length] }],
]
