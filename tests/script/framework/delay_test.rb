# Delay: fires once when the accumulated delta reaches its length, then leaves its parent.
eval(File.read('fixtures/game/load_game.rb'), nil, 'fixtures/game/load_game.rb')

def delay_in_scene(delay)
  scene = SceneManager.new(Scene.new).current_scene
  holder = Node.new
  scene.add_child(holder)
  holder.add_child(delay)
  [scene, holder]
end

assert('a new delay starts its timer at Integer 0 and keeps its settings') do
  delay = Delay.new(length: 0.5, event: :done)
  assert_equal 0, delay.timer
  assert_kind_of Integer, delay.timer
  assert_equal 0.5, delay.length
  assert_equal :done, delay.event
  assert_nil Delay.new(length: 1).event
  assert_raise(ArgumentError) { Delay.new(event: :x) }
end

assert('length 0.5 with deltas of 0.25 fires on the second update: event, then block, then removal') do
  log = []
  delay = Delay.new(length: 0.5, event: :done) { log << [:block, delay.parent.nil? ? :detached : :attached] }
  scene, holder = delay_in_scene(delay)
  listener = Node.new
  scene.add_child(listener)
  listener.add_listener(:done) { log << :event }
  scene.tick(0.25)
  assert_equal [], log
  assert_equal [delay], holder.children
  scene.tick(0.25)
  assert_equal 0.5, delay.timer
  assert_equal [:event, [:block, :attached]], log
  assert_equal [], holder.children
  scene.tick(0.25)
  assert_equal 2, log.size
end

assert('a delay with neither event nor block just removes itself') do
  delay = Delay.new(length: 0.1)
  _scene, holder = delay_in_scene(delay)
  delay.update(0.1)
  assert_equal [], holder.children
end

assert('a length not above the first delta fires on the first update') do
  [0, 0.016, 1 / 60.0].each do |length|
    fired = []
    delay = Delay.new(length: length) { fired << length }
    delay_in_scene(delay)
    delay.update(1 / 60.0)
    assert_equal [length], fired
  end
end

assert('clear removes the delay without firing') do
  fired = []
  delay = Delay.new(length: 0.5, event: :done) { fired << :block }
  scene, holder = delay_in_scene(delay)
  listener = Node.new
  scene.add_child(listener)
  listener.add_listener(:done) { fired << :event }
  delay.update(0.25)
  delay.clear
  assert_equal [], holder.children
  scene.tick(1)
  assert_equal [], fired
end

assert('pausing the parent for a second delays the firing by a second') do
  fired_at = nil
  time = 0.0
  delay = Delay.new(length: 0.5) { fired_at = time }
  scene, holder = delay_in_scene(delay)
  10.times do |i|
    holder.pause if i == 1
    holder.unpause if i == 5
    time += 0.25
    scene.tick(0.25)
  end
  assert_float 1.5, fired_at
end

assert('the block runs with the self of its creator') do
  owner = Node.new
  seen = owner.instance_eval { Delay.new(length: 0) { self } }
  delay_in_scene(seen)
  result = seen.instance_variable_get(:@block).call
  assert_same owner, result
end
