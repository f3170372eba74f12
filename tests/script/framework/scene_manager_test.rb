# Scenes and the scene manager: set-up and tear-down order, switching inside a tick, and the
# bus that outlives every scene.
eval(File.read('fixtures/game/load_game.rb'), nil, 'fixtures/game/load_game.rb')

# A scene that logs its hooks and what it could see when they ran.
class LoggedScene < Scene
  def initialize(name, log, &build)
    @name = name
    @log = log
    @build = build
  end

  def setup
    @log << [:setup, @name, manager.nil? ? nil : manager.events.class]
    instance_exec(&@build) if @build
    :built
  end

  def teardown
    @log << [:teardown, @name]
    super
  end

  def update(_delta)
    @log << [:update, @name]
  end

  def render
    @log << [:render, @name]
  end
end

class Leaf < Node
  def initialize(name, log, &on_update)
    @name = name
    @log = log
    @on_update = on_update
  end

  def update(delta)
    @log << [:update, @name]
    instance_exec(&@on_update) if @on_update
  end

  def teardown
    @log << [:teardown, @name]
  end
end

assert('SceneManager.new sets up its first scene once, with the manager and bus in place') do
  log = []
  scene = LoggedScene.new(:a, log)
  manager = SceneManager.new(scene)
  assert_equal [[:setup, :a, Events]], log
  assert_same manager, scene.manager
  assert_same scene, manager.current_scene
  assert_kind_of Events, manager.events
  assert_same scene, scene.scene
end

assert('switch_to tears the old scene down before the new one gets its manager and setup') do
  log = []
  a = LoggedScene.new(:a, log)
  manager = SceneManager.new(a)
  b = LoggedScene.new(:b, log)
  log.clear
  events = manager.events
  assert_equal :built, manager.switch_to(b)
  assert_equal [[:teardown, :a], [:setup, :b, Events]], log
  assert_same b, manager.current_scene
  assert_same events, manager.events
end

assert('Scene#teardown reaches every descendant once, each child before its own') do
  log = []
  scene = LoggedScene.new(:s, log)
  ball = Leaf.new(:ball, log)
  ball.add_child(Leaf.new(:sprite, log))
  ball.add_child(Leaf.new(:area, log))
  scene.add_child(ball)
  scene.add_child(Leaf.new(:score, log))
  scene.teardown
  assert_equal [[:teardown, :s], [:teardown, :ball], [:teardown, :sprite], [:teardown, :area], [:teardown, :score]], log
  assert_equal 2, scene.children.size
end

assert('listeners of an old scene stay registered after a switch') do
  log = []
  node = Leaf.new(:old_node, log)
  a = LoggedScene.new(:a, log) do
    add_child(node)
    node.add_listener(:ping) { log << :old_listener }
  end
  manager = SceneManager.new(a)
  manager.switch_to(LoggedScene.new(:b, log))
  log.clear
  manager.events.trigger(:ping)
  assert_equal [:old_listener], log
end

assert('a switch inside the old scene tick: its rest still ticks, render draws the new scene, whose first update is next frame') do
  log = []
  manager = nil
  b = LoggedScene.new(:b, log)
  a = LoggedScene.new(:a, log) do
    add_child(Leaf.new(:switcher, log) { manager.switch_to(b) unless manager.current_scene == b })
    add_child(Leaf.new(:after, log))
  end
  manager = SceneManager.new(a)
  log.clear
  manager.update(1 / 60.0)
  manager.render
  assert_equal [[:update, :a], [:update, :switcher], [:teardown, :a], [:teardown, :switcher], [:teardown, :after],
                [:setup, :b, Events], [:update, :after], [:render, :b]], log
  log.clear
  manager.update(1 / 60.0)
  assert_equal [[:update, :b]], log
end

assert('an exception in setup leaves the new scene current') do
  manager = SceneManager.new(Scene.new)
  failing = LoggedScene.new(:f, []) { raise 'broken setup' }
  assert_raise(RuntimeError, 'broken setup') { manager.switch_to(failing) }
  assert_same failing, manager.current_scene
end
