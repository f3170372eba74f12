# JSON: the parser against valid and invalid documents (deep nesting included), generation,
# round trips, and to_json on the core classes.

assert('valid documents parse to the expected values') do
  cases = [
    ['[1, -2, 0, 3.5, -0.25, 1e3, 2E-2, 12345678901234]', [1, -2, 0, 3.5, -0.25, 1000.0, 0.02, 12345678901234]],
    ['{"a": {"b": [true, false, null]}, "c": ""}',        {'a' => {'b' => [true, false, nil]}, 'c' => ''}],
    [" \t\r\n[ ] ",                                         []],
    ['{}',                                                  {}],
    ['"top-level string"',                                  'top-level string'],
    ['42',                                                  42],
    ['null',                                                nil],
    ['"\\" \\\\ \\/ \\b \\f \\n \\r \\t"',                  "\" \\ / \b \f \n \r \t"],
    ['"\\u0041\\u00e9\\u20AC"',                             "A\u00e9\u20ac"],
    ['"\\ud83d\\ude00"',                                    "\xF0\x9F\x98\x80"],
    ["\"caf\xC3\xA9 \xF0\x9F\x8E\xAE\"",                    "caf\xC3\xA9 \xF0\x9F\x8E\xAE"],
    ['{"a": 1, "a": 2}',                                    {'a' => 2}],
    ['[[[[[]]]]]',                                          [[[[[]]]]]],
    ['99999999999999999999',                                1e20],
  ]
  cases.each do |text, expected|
    assert_equal expected, JSON.parse(text), text
  end
end

assert('whole numbers within the Integer range are Integers, to both ends; beyond it Floats') do
  # Compared as texts: the interpreter's == answers false for two equal Integers beyond 2**62
  cases = [
    ['-9223372036854775808', Integer, '-9223372036854775808'],
    ['9223372036854775807',  Integer, '9223372036854775807'],
    ['-9223372036854775809', Float,   (-9223372036854775809.0).to_s],
    ['9223372036854775808',  Float,   9223372036854775808.0.to_s],
    ['-0',                   Integer, '0'],
  ]
  cases.each do |text, kind, expected|
    value = JSON.parse("[#{text}]").first
    assert_equal kind, value.class, text
    assert_equal expected, value.to_s, text
  end
end

assert('symbolize_names gives Symbol keys') do
  assert_equal({name: 'brell', level: {id: 3}}, JSON.parse('{"name":"brell","level":{"id":3}}', symbolize_names: true))
end

assert('invalid documents raise ParserError naming the position') do
  cases = [
    ['',                 'line 1, column 1'],
    ['[1, 2',            'line 1, column 6'],
    ['[1 2]',            'line 1, column 4'],
    ["{\n  \"a\" 1}",    'line 2, column 7'],
    ['{"a": 1,}',        'column 9'],
    ['[1,]',             'column 4'],
    ['{a: 1}',           'column 2'],
    ["{'a': 1}",         'column 2'],
    ['01',               'column 2'],
    ['1.',               'column 3'],
    ['-',                'column 2'],
    ['1e',               'column 3'],
    ['.5',               'column 1'],
    ['tru',              'column 1'],
    ['nul',              'column 1'],
    ['NaN',              'column 1'],
    ['Infinity',         'column 1'],
    ['"abc',             'column 1'],
    ["\"a\nb\"",         'control character'],
    ['"\\x"',            'invalid escape'],
    ['"\\u12G4"',        'invalid \\u escape'],
    ['"\\u12"',          'escape'],
    ['"\\ud83d"',        'unpaired surrogate'],
    ['"\\ud83d\\u0041"', 'unpaired surrogate'],
    ['"\\ude00"',        'unpaired surrogate'],
    ['[1] [2]',          'column 5'],
    ['{"a":1}}',         'column 8'],
  ]
  cases.each do |text, where|
    error = assert_raise(JSON::ParserError) { JSON.parse(text) }
    assert_true error.message.include?(where), "#{text.inspect}: #{error.message}"
  end
  assert_kind_of JSON::JSONError, JSON::ParserError.new
  assert_kind_of StandardError, JSON::ParserError.new
  assert_raise(TypeError) { JSON.parse(nil) }
  assert_raise(TypeError) { JSON.parse(12) }
end

assert('deep nesting raises NestingError instead of exhausting the stack') do
  nested = JSON.parse('[' * 100 + ']' * 100)
  depth = 0
  while nested.kind_of?(Array) && !nested.empty?
    nested = nested.first
    depth += 1
  end
  assert_equal 99, depth
  error = assert_raise(JSON::NestingError) { JSON.parse('[' * 101 + ']' * 101) }
  assert_true error.message.include?('nesting of 101 is too deep'), error.message
  assert_kind_of JSON::ParserError, error
  assert_raise(JSON::NestingError) { JSON.parse('[' * 10_000) }
  assert_raise(JSON::NestingError) { JSON.parse('{"a":' * 10_000) }
  assert_raise(JSON::NestingError) { JSON.parse('[[[1]]]', max_nesting: 2) }
end

assert('max_nesting: false parses any depth on the parser\'s own stack') do
  deep = JSON.parse('[' * 100_000 + ']' * 100_000, max_nesting: false)
  assert_kind_of Array, deep
  assert_raise(JSON::ParserError) { JSON.parse('[' * 100_000, max_nesting: false) }
end

assert('generate: compact text for every core value') do
  cases = [
    [nil, 'null'], [true, 'true'], [false, 'false'], [42, '42'], [-7, '-7'],
    [1.5, '1.5'], [100.0, '100.0'], [-0.0, '-0.0'], [0.1, '0.1'], [1e20, '1e+20'],
    ['text', '"text"'], [:sym, '"sym"'], [[], '[]'], [{}, '{}'],
    [[1, [2, nil]], '[1,[2,null]]'],
    [{'a' => 1, b: [true], 3 => 'x'}, '{"a":1,"b":[true],"3":"x"}'],
    ["quote\" back\\ nl\n tab\t nul\0 ctl\x1f", '"quote\" back\\\\ nl\n tab\t nul\u0000 ctl\u001f"'],
    ["caf\xC3\xA9 \xF0\x9F\x8E\xAE /", "\"caf\xC3\xA9 \xF0\x9F\x8E\xAE /\""],
  ]
  cases.each do |value, expected|
    assert_equal expected, JSON.generate(value), value.inspect
  end
end

assert('generate refuses NaN, Infinity and malformed UTF-8') do
  [0.0 / 0.0, 1.0 / 0.0, -1.0 / 0.0].each do |bad|
    assert_raise(JSON::GeneratorError) { JSON.generate([bad]) }
  end
  assert_raise(JSON::GeneratorError) { JSON.generate("\xFF") }
  assert_raise(JSON::GeneratorError) { JSON.generate("\xED\xA0\x80") }
end

assert('a structure that contains itself raises NestingError') do
  loop_array = []
  loop_array << loop_array
  assert_raise(JSON::NestingError) { JSON.generate(loop_array) }
  assert_raise(JSON::NestingError) { JSON.generate(loop_array, max_nesting: false) }
end

assert('Floats and everything else survive a round trip') do
  floats = [0.1, 1.0 / 3, 2.0 / 3, 1e-300, 1.7976931348623157e308, 5e-324, 123456.789, -2.5e-8, 0.30000000000000004]
  floats.each do |f|
    assert_equal f, JSON.parse(JSON.generate([f])).first, f.inspect
  end
  document = {'name' => "h\u00e9llo \u{1F600}", 'list' => [1, 2.5, nil, true, {'x' => []}], 'empty' => {}}
  assert_equal document, JSON.parse(JSON.generate(document))
  assert_equal document, JSON.parse(JSON.pretty_generate(document))
end

assert('pretty_generate indents by two spaces, one member per line') do
  expected = "{\n  \"a\": 1,\n  \"b\": [\n    true,\n    {}\n  ],\n  \"c\": []\n}"
  assert_equal expected, JSON.pretty_generate({'a' => 1, 'b' => [true, {}], 'c' => []})
  assert_equal '3', JSON.pretty_generate(3)
end

assert('to_json on the core classes, and objects of our own') do
  assert_equal '{"a":[1,2.5,"x",null,true,false]}', {a: [1, 2.5, 'x', nil, true, false]}.to_json
  assert_equal '"s"', :s.to_json
  assert_equal '12', 12.to_json
  point = Object.new
  def point.to_json(*)
    '{"x":1}'
  end
  assert_equal '[{"x":1}]', JSON.generate([point])
  plain = Object.new
  def plain.to_s
    'plain object'
  end
  assert_equal '["plain object"]', JSON.generate([plain])
  assert_equal '"plain object"', plain.to_json
  broken = Object.new
  def broken.to_json(*)
    42
  end
  assert_raise(JSON::GeneratorError) { JSON.generate([broken]) }
end
