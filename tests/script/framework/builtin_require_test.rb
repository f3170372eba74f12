# The scene framework built into zandor: require "zandor/framework" runs the compiled-in copy
# once. The test runs in tests/, where no framework file exists, so what it finds came from
# the executable.

FRAMEWORK_CLASSES = %w[Events Node Area Delay Scene SceneManager Sprite].freeze

assert('before the require the framework is not defined') do
  FRAMEWORK_CLASSES.each { |name| assert_false(Object.const_defined?(name), "#{name} already defined") }
end

assert('require answers true the first time and false after') do
  assert_true(require('zandor/framework'))
  assert_false(require('zandor/framework'))
end

assert('the framework classes are defined, with the subclasses of Node the game uses') do
  FRAMEWORK_CLASSES.each { |name| assert_true(Object.const_defined?(name), "#{name} missing") }
  [Area, Delay, Scene, Sprite].each { |klass| assert_true(klass < Node, "#{klass} is not a Node") }
  assert_false(AREA_DEBUG)
end

assert("only the framework: the game's global helpers stay out") do
  %i[draw should_exit? seed_rand].each do |helper|
    assert_false(respond_to?(helper, true), "#{helper} defined")
  end
end

assert('a scene runs: a delay fires its event, a node hears it, the delay leaves the tree') do
  manager = SceneManager.new(Scene.new)
  scene = manager.current_scene
  listener = Node.new
  scene.add_child(listener)
  heard = []
  listener.add_listener(:ding) { heard << :ding }
  delay = Delay.new(length: 0.5, event: :ding)
  scene.add_child(delay)

  manager.update(0.25)
  assert_equal([], heard)
  manager.update(0.25)
  assert_equal([:ding], heard)
  assert_false(scene.children.include?(delay))
end
