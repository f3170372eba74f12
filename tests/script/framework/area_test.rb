# Areas: strict overlap, placement relative to the parent, debounce and the events they trigger.
eval(File.read('fixtures/game/load_game.rb'), nil, 'fixtures/game/load_game.rb')

# A parent with a position, like a ball or a paddle.
class Mover < Node
  attr_accessor :position

  def initialize(x, y)
    @position = Vector2.new(x, y)
  end
end

def scene_with_bus
  SceneManager.new(Scene.new).current_scene
end

def count_triggers(scene, event)
  count = [0]
  holder = Node.new
  scene.add_child(holder)
  holder.add_listener(event) { count[0] += 1 }
  count
end

assert('touching edges do not collide; a half-pixel overlap does, on either axis') do
  cases = [
    [[0, 0], [10, 0], false], [[0, 0], [9.5, 0], true], [[10, 0], [0, 0], false], [[9.5, 0], [0, 0], true],
    [[0, 0], [0, 10], false], [[0, 0], [0, 9.5], true], [[0, 10], [0, 0], false], [[0, 0], [5, 5], true],
    [[0, 0], [20, 20], false], [[0, 0], [0, 0], true]
  ]
  cases.each do |(ax, ay), (bx, by), expected|
    a = Area.new(ax, ay, 10, 10)
    b = Area.new(bx, by, 10, 10)
    assert_equal expected, a.collided_with?(b), "#{[ax, ay]} against #{[bx, by]}"
  end
end

assert('an area under a positioned parent follows it at once and at every tick') do
  ball = Mover.new(100, 50)
  area = Area.new(-16, -16, 32, 32)
  ball.add_child(area)
  assert_equal [84.0, 34.0, 32.0, 32.0], [area.rectangle.x, area.rectangle.y, area.rectangle.width, area.rectangle.height]
  ball.position = Vector2.new(200, 75)
  ball.tick(0.1)
  assert_equal [184.0, 59.0], [area.rectangle.x, area.rectangle.y]
end

assert('an area under a scene or detached stays at its own coordinates') do
  scene = scene_with_bus
  band = Area.new(0, 705, 1280, 15)
  scene.add_child(band)
  band.rectangle.y = 3
  scene.tick(0.1)
  assert_equal [0.0, 705.0], [band.rectangle.x, band.rectangle.y]
  loose = Area.new(7, 8, 1, 1)
  loose.update(0)
  assert_equal [7.0, 8.0], [loose.rectangle.x, loose.rectangle.y]
end

assert('add_listener stores listener, event, debounce and starts the clock at the debounce') do
  a = Area.new(0, 0, 1, 1)
  b = Area.new(0, 0, 1, 1)
  result = a.add_listener(b, event: :hit, debounce: 0.5)
  assert_same a.listeners, result
  assert_equal [{ listener: b, event: :hit, debounce: 0.5, last_collided_at: 0.5 }], a.listeners
  a.add_listener(b, event: :other)
  assert_equal 0, a.listeners[1][:debounce]
  assert_raise(ArgumentError) { a.add_listener(b) }
end

assert('debounce 0.5 at 60 updates per second: first trigger at once, the next when 0.5 s has accumulated') do
  scene = scene_with_bus
  watcher = Area.new(0, 0, 10, 10)
  target = Area.new(5, 5, 10, 10)
  scene.add_child(watcher)
  scene.add_child(target)
  watcher.add_listener(target, event: :hit, debounce: 0.5)
  count = count_triggers(scene, :hit)
  frames = []
  90.times do |frame|
    before = count[0]
    watcher.update(1 / 60.0)
    frames << frame if count[0] > before
  end
  assert_equal 0, frames[0]
  assert_true (29..31).include?(frames[1] - frames[0]), "second trigger after #{frames[1] - frames[0]} updates"
  assert_true (29..31).include?(frames[2] - frames[1])
  assert_equal 3, frames.size
end

assert('debounce 0 triggers in every update of a lasting overlap; no contact, no trigger, but the clock runs') do
  scene = scene_with_bus
  watcher = Area.new(0, 0, 10, 10)
  target = Area.new(5, 5, 10, 10)
  far = Area.new(100, 100, 10, 10)
  scene.add_child(watcher)
  watcher.add_listener(target, event: :touch)
  watcher.add_listener(far, event: :far, debounce: 0.5)
  touches = count_triggers(scene, :touch)
  fars = count_triggers(scene, :far)
  5.times { watcher.update(0.1) }
  assert_equal 5, touches[0]
  assert_equal 0, fars[0]
  assert_float 1.0, watcher.listeners[1][:last_collided_at], 1e-9
end

assert('each listener of an area triggers its own event, in the order added') do
  scene = scene_with_bus
  paddle = Area.new(0, 0, 10, 10)
  ball = Area.new(2, 2, 4, 4)
  scene.add_child(paddle)
  order = []
  holder = Node.new
  scene.add_child(holder)
  holder.add_listener(:hit) { order << :hit }
  other = Node.new
  scene.add_child(other)
  other.add_listener([paddle, :hit]) { order << :paddle_hit }
  paddle.add_listener(ball, event: :hit, debounce: 0.5)
  paddle.add_listener(ball, event: [paddle, :hit], debounce: 0.5)
  paddle.update(0)
  assert_equal [:hit, :paddle_hit], order
end

assert('a paused area neither moves nor tests') do
  scene = scene_with_bus
  mover = Mover.new(0, 0)
  area = Area.new(0, 0, 10, 10)
  mover.add_child(area)
  scene.add_child(mover)
  area.add_listener(Area.new(0, 0, 10, 10), event: :hit)
  count = count_triggers(scene, :hit)
  mover.pause
  mover.position = Vector2.new(50, 50)
  scene.tick(0.1)
  assert_equal 0, count[0]
  assert_equal 0.0, area.rectangle.x
end

assert('a detached area that collides cannot reach the bus') do
  a = Area.new(0, 0, 10, 10)
  a.add_listener(Area.new(0, 0, 10, 10), event: :hit)
  assert_raise(NoMethodError) { a.update(0) }
end

assert('a listener without a rectangle fails in collided_with?') do
  a = Area.new(0, 0, 10, 10)
  assert_raise(NoMethodError) { a.collided_with?(Object.new) }
end

assert('with AREA_DEBUG false an area draws nothing, not even its children, and has no debug colour') do
  log = []
  area = Area.new(0, 0, 10, 10)
  spy = Node.new
  spy.define_singleton_method(:render) { log << :render }
  area.add_child(spy)
  area.draw
  assert_equal [], log
  assert_false AREA_DEBUG
  assert_nil area.instance_variable_get(:@debug_colour)
end

assert('with AREA_DEBUG true an area draws its box and its coordinates') do
  Object.send(:remove_const, :AREA_DEBUG)
  Object.const_set(:AREA_DEBUG, true)
  begin
    area = Area.new(10.125, 20, 30, 15)
    drawn = []
    area.define_singleton_method(:draw_rectangle_rec) { |rect, colour| drawn << [:box, rect.to_h, colour.to_h] }
    area.define_singleton_method(:draw_text) { |*args| drawn << [:text, *args] }
    area.draw
    assert_equal [:box, { x: 10.125, y: 20.0, width: 30.0, height: 15.0 }, { red: 0, green: 255, blue: 0, alpha: 64 }], drawn[0]
    assert_equal [:text, '10.13, 20.0', 10.125, 20.0, 8, RAYWHITE], drawn[1]
    assert_equal [:text, '30.0x15.0', 10.125, 30.0, 8, RAYWHITE], drawn[2]
  ensure
    Object.send(:remove_const, :AREA_DEBUG)
    Object.const_set(:AREA_DEBUG, false)
  end
end
