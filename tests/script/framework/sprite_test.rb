# Sprites: real textures from the game's assets, placement on the parent, hiding, flipping and
# unloading. The drawing calls are recorded on their way to the real draw_texture_pro.
eval(File.read('fixtures/game/load_game.rb'), nil, 'fixtures/game/load_game.rb')
init_window(1280, 720, 'Brell sprite tests')

# Records each draw_texture_pro call, then draws for real.
module RecordDraws
  def draws
    @draws ||= []
  end

  def draw_texture_pro(texture, source, destination, origin, rotation, tint)
    draws << { texture: texture, source: source.to_h, destination: destination.to_h, origin: origin.to_h,
               rotation: rotation, tint: tint }
    super
  end
end

class Holder < Node
  attr_accessor :position

  def initialize(x, y)
    @position = Vector2.new(x, y)
  end
end

def drawn(sprite)
  sprite.extend(RecordDraws) unless sprite.respond_to?(:draws)
  sprite.draws.clear
  begin_drawing
  sprite.draw
  end_drawing
  sprite.draws
end

assert('a new sprite holds its texture: size, unrotated, white, shown, origin at the integer centre') do
  sprite = Sprite.new(0, 0, './assets/paddle.png')
  assert_equal [20, 120], [sprite.width, sprite.height]
  assert_equal 0, sprite.rotation
  assert_same WHITE, sprite.colour
  assert_false sprite.hidden
  assert_true sprite.show?
  assert_equal Vector2.new(10, 60), sprite.origin
end

assert('a sprite added to a parent at (100, 50) is drawn centred there, top-left at (80, 30)') do
  parent = Holder.new(100, 50)
  sprite = Sprite.new(0, 0, './assets/ball.png')
  parent.add_child(sprite)
  calls = drawn(sprite)
  assert_equal 1, calls.size
  call = calls[0]
  assert_equal({ x: 100.0, y: 50.0, width: 40.0, height: 40.0 }, call[:destination])
  assert_equal({ x: 0.0, y: 0.0, width: 40.0, height: 40.0 }, call[:source])
  assert_equal({ x: 20.0, y: 20.0 }, call[:origin])
  assert_equal 100 - 20, call[:destination][:x] - call[:origin][:x]
  assert_same WHITE, call[:tint]
end

assert('the offset adds to the parent position and the sprite follows the parent at every tick') do
  parent = Holder.new(10, 20)
  sprite = Sprite.new(5, -7, './assets/ball.png')
  parent.add_child(sprite)
  parent.position = Vector2.new(300, 400)
  parent.tick(1 / 60.0)
  assert_equal({ x: 305.0, y: 393.0, width: 40.0, height: 40.0 }, drawn(sprite)[0][:destination])
end

assert('an odd texture width gives an origin truncated to the integer half') do
  sprite = Sprite.new(0, 0, './fixtures/game/odd_25x9.png')
  assert_equal Vector2.new(12, 4), sprite.origin
end

assert('hidden stops drawing without unloading; shown again it draws again') do
  parent = Holder.new(0, 0)
  sprite = Sprite.new(0, 0, './assets/ball.png')
  parent.add_child(sprite)
  sprite.hidden = true
  assert_false sprite.show?
  assert_equal [], drawn(sprite)
  sprite.hidden = false
  assert_equal 1, drawn(sprite).size
end

assert('rotation is passed on with the centre origin, so the sprite turns about its centre') do
  parent = Holder.new(640, 360)
  sprite = Sprite.new(0, 0, './assets/ball.png')
  parent.add_child(sprite)
  sprite.rotation = 42.5
  call = drawn(sprite)[0]
  assert_equal 42.5, call[:rotation]
  assert_equal({ x: 20.0, y: 20.0 }, call[:origin])
  assert_equal 640.0, call[:destination][:x]
end

assert('flips go (0, W) -> (W, -W) -> (W, W) -> (-W, -W) -> (W, W)') do
  parent = Holder.new(0, 0)
  sprite = Sprite.new(0, 0, './assets/ball.png')
  parent.add_child(sprite)
  states = 4.times.map do
    sprite.flip
    source = drawn(sprite)[0][:source]
    [source[:x], source[:width]]
  end
  assert_equal [[40.0, -40.0], [40.0, 40.0], [-40.0, -40.0], [40.0, 40.0]], states
end

assert('a parent without a position fails already in add_child') do
  sprite = Sprite.new(0, 0, './assets/ball.png')
  assert_raise(NoMethodError) { Node.new.add_child(sprite) }
end

assert('teardown unloads the texture and leaves the wrapper as it was') do
  sprite = Sprite.new(0, 0, './assets/ball.png')
  texture = sprite.instance_variable_get(:@texture)
  id = texture.id
  assert_not_equal 0, id
  sprite.teardown
  assert_equal [id, 40, 40], [texture.id, texture.width, texture.height]
end

assert('a missing image gives a sprite of the empty texture size') do
  sprite = Sprite.new(0, 0, './assets/missing.png')
  assert_equal [0, 0], [sprite.width, sprite.height]
  assert_equal Vector2.new(0, 0), sprite.origin
end
