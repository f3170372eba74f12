# Colour: 8-bit channels, un-narrowed setter mirrors, == on mirrors, and the constants.

assert('initialize keeps the low 8 bits and mirrors the stored channels') do
  c = Colour.new(256, -1, 300, 255)
  assert_equal [0, 255, 44, 255], [c.red, c.green, c.blue, c.alpha]
  assert_equal 12, Colour.new(12.9, 0, 0, 255).red
  assert_equal 253, Colour.new(-3.7, 0, 0, 0).red
end

assert('a channel setter stores the low 8 bits, mirrors the Integer and answers the stored channel') do
  c = Colour.new(0, 0, 0, 255)
  [[260, 4, 260], [-3, 253, -3], [127.8, 127, 127]].each do |given, stored, mirrored|
    assert_equal stored, c.send(:alpha=, given)
    assert_equal mirrored, c.alpha
  end
  c.red = 300
  assert_equal 300, c.red
  assert_false c == Colour.new(44, 0, 0, 127), '== compares mirrors, not the stored 44'
end

assert('== stops at the first channel that differs') do
  probe = Object.new
  def probe.red; 1; end
  assert_false Colour.new(2, 0, 0, 0) == probe     # green is never asked
  assert_raise(NoMethodError) { Colour.new(1, 0, 0, 0) == probe }
end

assert('the colour constants are ordinary shared Colour objects') do
  assert_true WHITE == Colour.new(255, 255, 255, 255)
  assert_false WHITE.equal?(Colour.new(255, 255, 255, 255))
  assert_equal({ red: 0, green: 0, blue: 0, alpha: 0 }, BLANK.to_h)
  assert_equal [:red, :green, :blue, :alpha], BLANK.to_h.keys
  table = {
    LIGHTGRAY => [200, 200, 200, 255], GRAY => [130, 130, 130, 255], DARKGRAY => [80, 80, 80, 255],
    YELLOW => [253, 249, 0, 255], GOLD => [255, 203, 0, 255], ORANGE => [255, 161, 0, 255],
    PINK => [255, 109, 194, 255], RED => [230, 41, 55, 255], MAROON => [190, 33, 55, 255],
    GREEN => [0, 228, 48, 255], LIME => [0, 158, 47, 255], DARKGREEN => [0, 117, 44, 255],
    SKYBLUE => [102, 191, 255, 255], BLUE => [0, 121, 241, 255], DARKBLUE => [0, 82, 172, 255],
    PURPLE => [200, 122, 255, 255], VIOLET => [135, 60, 190, 255], DARKPURPLE => [112, 31, 126, 255],
    BEIGE => [211, 176, 131, 255], BROWN => [127, 106, 79, 255], DARKBROWN => [76, 63, 47, 255],
    WHITE => [255, 255, 255, 255], BLACK => [0, 0, 0, 255], BLANK => [0, 0, 0, 0],
    MAGENTA => [255, 0, 255, 255], RAYWHITE => [245, 245, 245, 255]
  }
  table.each { |colour, channels| assert_equal channels, colour.to_h.values }
  assert_equal 26, Object.constants.count { |name| Object.const_get(name).kind_of?(Colour) }
end

assert('wrong counts and types raise') do
  assert_raise(ArgumentError) { Colour.new(1, 2, 3) }
  assert_raise(TypeError) { Colour.new(nil, 2, 3, 4) }
  assert_raise(TypeError) { Colour.new('1', 2, 3, 4) }
  assert_raise(FloatDomainError) { Colour.new(0.0 / 0.0, 2, 3, 4) }
  assert_raise(RangeError) { Colour.new(1e30, 2, 3, 4) }
end
