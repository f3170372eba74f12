# Paddles: random speeds in their ranges, movement, the bands' reverse and the hit look.
eval(File.read('fixtures/game/load_game.rb'), nil, 'fixtures/game/load_game.rb')
init_window(1280, 720, 'Brell paddle tests')

DT = 1 / 60.0

def paddle_in_scene(x = 30, y = 90)
  scene = SceneManager.new(Scene.new).current_scene
  paddle = Paddle.new(x, y)
  scene.add_child(paddle)
  [scene, paddle]
end

def speed(paddle)
  paddle.instance_variable_get(:@speed)
end

def looks(paddle)
  [paddle.instance_variable_get(:@sprite).hidden, paddle.instance_variable_get(:@hit_sprite).hidden]
end

assert('a new paddle: moving up at [-200, -100), sprites then area, the area sized by the normal image') do
  200.times { s = speed(Paddle.new); assert_true s >= -200 && s < -100, "speed #{s}" }
  paddle = Paddle.new(30, 90)
  assert_equal [Sprite, Sprite, Area], paddle.children.map(&:class)
  assert_equal [false, true], looks(paddle)
  rect = paddle.area.rectangle
  assert_equal [20.0, 30.0, 20.0, 120.0], [rect.x, rect.y, rect.width, rect.height]
end

assert('random_speed turns the direction: from up to [200, 300), from down or rest to [-200, -100)') do
  paddle = Paddle.new
  [[-150, 200, 300], [250, -200, -100], [0, -200, -100], [-0.001, 200, 300]].each do |from, low, high|
    100.times do
      paddle.instance_variable_set(:@speed, from)
      result = paddle.random_speed
      assert_true result >= low && result < high, "from #{from}: #{result}"
      assert_equal result, speed(paddle)
    end
  end
end

assert('reverse changes only the sign of the speed') do
  paddle = Paddle.new
  paddle.instance_variable_set(:@speed, -150)
  assert_equal 150, paddle.reverse
  assert_equal(-150, paddle.reverse)
end

assert('a paddle at y 90 with speed -150 and delta 0.1 moves to y 75, its sprites and area with it') do
  _scene, paddle = paddle_in_scene
  paddle.instance_variable_set(:@speed, -150)
  paddle.parent.tick(0.1)
  assert_float 75.0, paddle.position.y, 1e-4
  assert_equal 30.0, paddle.position.x
  assert_float 15.0, paddle.area.rectangle.y, 1e-4
  assert_float 75.0, paddle.instance_variable_get(:@sprite).instance_variable_get(:@destination).y, 1e-4
end

assert('[paddle, :reverse] picks a new speed the other way; another paddle is not touched') do
  scene, paddle = paddle_in_scene
  other = Paddle.new(1220, 90)
  scene.add_child(other)
  before = speed(other)
  scene.trigger([paddle, :reverse])
  assert_true speed(paddle) >= 200
  assert_equal before, speed(other)
end

assert('[paddle, :hit] shows the hit look for 0.5 s, then the delay is gone') do
  scene, paddle = paddle_in_scene
  scene.trigger([paddle, :hit])
  assert_equal [true, false], looks(paddle)
  assert_kind_of Delay, paddle.children.last
  29.times { scene.tick(DT) }
  assert_equal [true, false], looks(paddle)
  2.times { scene.tick(DT) }
  assert_equal [false, true], looks(paddle)
  assert_equal [Sprite, Sprite, Area], paddle.children.map(&:class)
end

assert('overlapping hit periods toggle in turn') do
  scene, paddle = paddle_in_scene
  scene.trigger([paddle, :hit])
  10.times { scene.tick(DT) }
  scene.trigger([paddle, :hit])
  assert_equal [false, true], looks(paddle)
  25.times { scene.tick(DT) }
  assert_equal [true, false], looks(paddle)
  20.times { scene.tick(DT) }
  assert_equal [false, true], looks(paddle)
end

assert('a paddle bounces between the bands and stays in the window') do
  scene, paddle = paddle_in_scene
  top = Area.new(0, 0, 1280, 15)
  scene.add_child(top)
  top.add_listener(paddle.area, event: [paddle, :reverse], debounce: 0.5)
  bottom = Area.new(0, 705, 1280, 15)
  scene.add_child(bottom)
  bottom.add_listener(paddle.area, event: [paddle, :reverse], debounce: 0.5)
  ys = 1200.times.map do
    scene.tick(DT)
    paddle.position.y
  end
  assert_true ys.min > 0 && ys.max < 720, "from #{ys.min} to #{ys.max}"
  turns = ys.each_cons(3).count { |a, b, c| (b - a) * (c - b) < 0 }
  assert_true turns >= 4, "#{turns} turns in 20 s"
end

assert('tearing the scene down reaches both looks') do
  manager = SceneManager.new(Scene.new)
  paddle = Paddle.new
  manager.current_scene.add_child(paddle)
  unloaded = []
  [paddle.instance_variable_get(:@sprite), paddle.instance_variable_get(:@hit_sprite)].each do |sprite|
    sprite.define_singleton_method(:teardown) { unloaded << self }
  end
  manager.current_scene.teardown
  assert_equal 2, unloaded.size
end
