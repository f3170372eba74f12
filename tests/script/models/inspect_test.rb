# What p, puts and interpolation show of the value classes: the class name and the fields.

camera = Camera2D.new(Vector2.new(640, 360), Vector2.new(1.5, -2), 45, 2)

[
  [Vector2.new(1, 2),                  '#<Vector2 x=1.0 y=2.0>'],
  [Rectangle.new(1, 2.5, 30, 40),      '#<Rectangle x=1.0 y=2.5 width=30.0 height=40.0>'],
  [Colour.new(230, 41, 55, 255),       '#<Colour r=230 g=41 b=55 a=255>'],
  [camera,                             '#<Camera2D offset=(640.0, 360.0) target=(1.5, -2.0) rotation=45.0 zoom=2.0>'],
  [Image.new(64, 32, 1, 7),            '#<Image 64x32 mipmaps=1 format=7>'],
  [Texture2D.new(3, 1280, 720, 1, 7),  '#<Texture2D id=3 1280x720>'],
  [Font.new(10, 95, 0),                '#<Font base_size=10 chars_count=95 chars_padding=0>'],
  [Sound.new(44100),                   '#<Sound sample_count=44100>'],
  [Music.new(1, true, 88200),          '#<Music context_type=1 looping=true sample_count=88200>'],
].each do |value, text|
  assert("#{value.class}: inspect, to_s and interpolation") do
    assert_equal text, value.inspect
    assert_equal text, value.to_s
    assert_equal "[#{text}]", "[#{value}]"
    assert_equal "[#{text}]", [value].inspect
  end
end

assert('the constant colours read as their channels') do
  assert_equal '#<Colour r=230 g=41 b=55 a=255>', RED.inspect
  assert_equal '#<Colour r=0 g=0 b=0 a=0>', BLANK.inspect
end

assert('inspect follows the setters and names a subclass') do
  vector = Vector2.new(0, 0)
  vector.x = 7
  assert_equal '#<Vector2 x=7.0 y=0.0>', vector.inspect
  colour = Colour.new(1, 2, 3, 4)
  colour.red = 9
  assert_equal '#<Colour r=9 g=2 b=3 a=4>', colour.inspect
  point = Class.new(Vector2)
  Object.const_set(:Point, point)
  assert_equal '#<Point x=1.0 y=1.0>', Point.new(1, 1).inspect
end

assert('a camera view follows the camera') do
  cam = Camera2D.new(Vector2.new(0, 0), Vector2.new(0, 0), 0, 1)
  cam.target.x = 5
  assert_equal '#<Camera2D offset=(0.0, 0.0) target=(5.0, 0.0) rotation=0.0 zoom=1.0>', cam.inspect
end
