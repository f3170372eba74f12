# The node tree: walks, pausing, removal during a walk and listeners through the scene's bus.
eval(File.read('fixtures/game/load_game.rb'), nil, 'fixtures/game/load_game.rb')

# A node that writes what happens to it into a shared log.
class Probe < Node
  attr_reader :name

  def initialize(name, log, &on_update)
    @name = name
    @log = log
    @on_update = on_update
  end

  def update(delta)
    @log << [:update, @name]
    instance_exec(delta, &@on_update) if @on_update
  end

  def render
    @log << [:render, @name]
  end

  def teardown
    @log << [:teardown, @name]
  end

  def add_child_callback
    @log << [:added, @name, parent.name]
  end
end

def tree(log)
  root = Probe.new(:root, log)
  a = Probe.new(:a, log)
  a1 = Probe.new(:a1, log)
  b = Probe.new(:b, log)
  root.add_child(a)
  a.add_child(a1)
  root.add_child(b)
  log.clear
  [root, a, a1, b]
end

assert('a new node is unpaused, childless and detached') do
  node = Node.new
  assert_nil node.paused
  assert_false node.paused?
  assert_false node.paused
  assert_equal [], node.children
  assert_nil node.parent
  assert_equal [], node.all_children
end

assert('add_child links the parent, appends, then runs the hook on the child') do
  log = []
  parent = Probe.new(:p, log)
  child = Probe.new(:c, log)
  parent.add_child(child)
  assert_same parent, child.parent
  assert_equal [child], parent.children
  assert_equal [[:added, :c, :p]], log
end

assert('tick and draw walk in pre-order, children in insertion order') do
  log = []
  root, = tree(log)
  root.tick(0.5)
  assert_equal [[:update, :root], [:update, :a], [:update, :a1], [:update, :b]], log
  log.clear
  root.draw
  assert_equal [[:render, :root], [:render, :a], [:render, :a1], [:render, :b]], log
end

assert('all_children is depth-first: A, A1, B') do
  root, a, a1, b = tree([])
  assert_equal [a, a1, b], root.all_children
end

assert('pause switches the whole subtree; a paused subtree is skipped by tick but still drawn') do
  log = []
  root, a, a1, b = tree(log)
  a.pause
  assert_true a.paused?
  assert_true a1.paused?
  assert_false b.paused?
  root.tick(0.1)
  assert_equal [[:update, :root], [:update, :b]], log
  log.clear
  root.draw
  assert_equal [[:render, :root], [:render, :a], [:render, :a1], [:render, :b]], log
  a.unpause
  assert_equal [false, false], [a.paused?, a1.paused?]
end

assert('the paused writer on a parent alone stops every tick below it') do
  log = []
  root, a, a1, = tree(log)
  root.paused = true
  root.tick(0.1)
  assert_equal [], log
  assert_false a1.paused?
  root.unpause
  assert_equal [false, false], [a.paused?, a1.paused?]
end

assert('a child added after pause starts unpaused') do
  log = []
  root, = tree(log)
  root.pause
  late = Node.new
  root.add_child(late)
  assert_false late.paused?
end

assert('remove_child tears down and deletes; with a stranger it tears it down and answers nil') do
  log = []
  root, a, _a1, b = tree(log)
  assert_same a, root.remove_child(a)
  assert_equal [b], root.children
  stranger = Probe.new(:s, log)
  assert_nil root.remove_child(stranger)
  assert_equal [[:teardown, :a], [:teardown, :s]], log
end

assert('the sibling right after a child that removes itself is not ticked that frame') do
  log = []
  root = Probe.new(:root, log)
  x = Probe.new(:x, log) { |_delta| remove_self }
  root.add_child(x)
  root.add_child(Probe.new(:y, log))
  root.add_child(Probe.new(:z, log))
  log.clear
  root.tick(0.1)
  assert_equal [[:update, :root], [:update, :x], [:teardown, :x], [:update, :z]], log
  assert_equal [:y, :z], root.children.map(&:name)
end

assert('a child appended during a walk ticks in the same walk') do
  log = []
  root = Probe.new(:root, log)
  adder = Probe.new(:adder, log) { |_delta| parent.add_child(Probe.new(:late, log)) unless @done; @done = true }
  root.add_child(adder)
  log.clear
  root.tick(0.1)
  assert_equal [[:update, :root], [:update, :adder], [:added, :late, :root], [:update, :late]], log
end

assert('a detached node has no scene, cannot remove itself or reach the bus') do
  node = Node.new
  assert_raise(NoMethodError) { node.scene }
  assert_raise(NoMethodError) { node.remove_self }
  assert_raise(NoMethodError) { node.trigger(:x) }
end

assert('listeners go through the scene manager under the node id; the second replaces the first') do
  manager = SceneManager.new(Scene.new)
  scene = manager.current_scene
  first = Node.new
  second = Node.new
  parent = Node.new
  scene.add_child(parent)
  parent.add_child(first)
  scene.add_child(second)
  assert_same scene, first.scene
  calls = []
  first.add_listener(:x) { calls << :old }
  first.add_listener(:x) { calls << :first }
  second.add_listener(:x) { calls << :second }
  result = first.trigger(:x)
  assert_equal [:first, :second], calls
  assert_equal [first.object_id, second.object_id], result.keys
  first.remove_listener(:x)
  second.trigger(:x)
  assert_equal [:first, :second, :second], calls
end

assert('a once listener through a node runs once') do
  manager = SceneManager.new(Scene.new)
  node = Node.new
  manager.current_scene.add_child(node)
  calls = 0
  node.add_listener(:x, once: true) { calls += 1 }
  node.trigger(:x)
  node.trigger(:x)
  assert_equal 1, calls
end

assert('a node listener without a block fails only when triggered') do
  manager = SceneManager.new(Scene.new)
  node = Node.new
  manager.current_scene.add_child(node)
  node.add_listener(:x)
  assert_raise(NoMethodError) { node.trigger(:x) }
end
