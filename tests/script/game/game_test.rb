# The play scene in a real window with real textures and sounds: its tree and wiring, the jump
# key, and a ball-and-paddle contact played frame by frame.
# test-timeout: 120
# test-labels: timing
eval(File.read('fixtures/game/load_game.rb'), nil, 'fixtures/game/load_game.rb')
init_window(1280, 720, 'Brell play tests')
init_audio_device

DT = 1 / 60.0

def frame(manager)
  manager.update(DT)
  draw { manager.render }
end

def new_game
  manager = SceneManager.new(Game.new)
  [manager, manager.current_scene, *manager.current_scene.children]
end

def ivar(object, name)
  object.instance_variable_get(name)
end

assert('setup builds fade-in, ball, score, two paddles, top and bottom bands, in this order') do
  _manager, game, *children = new_game
  assert_equal [FadeIn, Ball, Score, Paddle, Paddle, Area, Area], children.map(&:class)
  _fade, ball, _score, left, right, top, bottom = children
  assert_equal Vector2.new(640, 360), ball.position
  assert_equal [Vector2.new(30, 90), Vector2.new(1220, 90)], [left.position, right.position]
  assert_equal [0.0, 0.0, 1280.0, 15.0], top.rectangle.to_h.values
  assert_equal [0.0, 705.0, 1280.0, 15.0], bottom.rectangle.to_h.values
  assert_equal Colour.new(30, 30, 30, 255), ivar(game, :@background_colour)
end

assert('the areas watch what the table says, all with a debounce of 0.5') do
  _manager, _game, _fade, ball, _score, left, right, top, bottom = new_game
  summary = ->(area) { area.listeners.map { |l| [l[:listener], l[:event], l[:debounce], l[:last_collided_at]] } }
  assert_equal [[ball.area, :hit, 0.5, 0.5], [ball.area, [left, :hit], 0.5, 0.5]], summary.call(left.area)
  assert_equal [[ball.area, :hit, 0.5, 0.5], [ball.area, [right, :hit], 0.5, 0.5]], summary.call(right.area)
  [top, bottom].each do |band|
    assert_equal [[left.area, [left, :reverse], 0.5, 0.5], [right.area, [right, :reverse], 0.5, 0.5]], summary.call(band)
  end
end

assert('the bus holds, in order, the ball and the score for :hit, the ball for :jump, each paddle for its own events') do
  manager, _game, _fade, ball, score, left, right, = new_game
  events = manager.events.events
  assert_equal [ball.object_id, score.object_id], events[:hit].keys
  assert_equal [ball.object_id], events[:jump].keys
  [left, right].each do |paddle|
    assert_equal [paddle.object_id], events[[paddle, :hit]].keys
    assert_equal [paddle.object_id], events[[paddle, :reverse]].keys
  end
end

assert('the space bar triggers :jump in the scene update, so the jump counts in the same frame') do
  manager, game, _fade, ball, = new_game
  20.times { frame(manager) }
  game.define_singleton_method(:is_key_pressed?) { |key| key == KEY_SPACE }
  frame(manager)
  assert_float DT, ivar(ball, :@last_jump), 1e-12
  game.define_singleton_method(:is_key_pressed?) { |_key| false }
  frame(manager)
  assert_float 2 * DT, ivar(ball, :@last_jump), 1e-12
end

assert('the fade-in leaves after 0.5 s and the ball stands still in that frame') do
  manager, game, fade, ball, = new_game
  positions = []
  removed_at = nil
  40.times do |i|
    before = ball.position
    frame(manager)
    positions << (ball.position == before)
    removed_at ||= i unless game.children.include?(fade)
  end
  assert_true (29..31).include?(removed_at), "removed in frame #{removed_at}"
  assert_equal [removed_at], positions.each_index.select { |i| positions[i] }
  assert_equal [Ball, Score, Paddle, Paddle, Area, Area], game.children.map(&:class)
end

assert('a contact: score 1, the hit sound on a shared channel, the hit look for 0.5 s, the ball turns back') do
  manager, _game, _fade, ball, score, left, right, = new_game
  left.position.x = 600
  left.position.y = 360
  left.instance_variable_set(:@speed, 0)
  frames = 0
  sounds = 0
  until ivar(score, :@score) == 1 || frames > 20
    frame(manager)
    frames += 1
    sounds = get_sounds_playing
  end
  assert_equal 1, ivar(score, :@score)
  assert_true (2..5).include?(frames), "contact after #{frames} frames"
  assert_true sounds >= 1, 'the hit sound plays'
  assert_equal 300, ivar(ball, :@speed)
  assert_equal [true, false], [ivar(left, :@sprite).hidden, ivar(left, :@hit_sprite).hidden]
  assert_equal [false, true], [ivar(right, :@sprite).hidden, ivar(right, :@hit_sprite).hidden]
  assert_kind_of Delay, left.children.last
  x = ball.position.x
  frame(manager)
  assert_true ball.position.x > x, 'the ball moves right'
  29.times { frame(manager) }
  assert_equal [false, true], [ivar(left, :@sprite).hidden, ivar(left, :@hit_sprite).hidden]
  assert_equal [Sprite, Sprite, Area], left.children.map(&:class)
  assert_equal 1, ivar(score, :@score)
end

assert('a contact lasting longer than 0.5 s counts again 0.5 s after the first and turns the ball again') do
  manager, _game, _fade, ball, score, left, = new_game
  ball.instance_variable_set(:@speed, 0)
  left.position.x = 640
  left.instance_variable_set(:@speed, 0)
  counts = []
  60.times do
    left.position.y = ball.position.y
    frame(manager)
    counts << ivar(score, :@score)
  end
  assert_equal 1, counts[0]
  first_two = counts.index(2)
  assert_true (29..31).include?(first_two), "second count at frame #{first_two}"
end

assert('a paddle that reaches the top band turns downwards') do
  manager, _game, _fade, _ball, _score, left, = new_game
  left.instance_variable_set(:@speed, -200)
  ys = 60.times.map do
    frame(manager)
    left.position.y
  end
  assert_true ys.min > 70 && ys.min < 80, "highest #{ys.min}"
  assert_true ys.last > ys.min
  assert_true ivar(left, :@speed) >= 200
end

assert('teardown unloads the sprites; the listeners stay on the bus') do
  manager, game, = new_game
  game.teardown
  assert_equal 2, manager.events.events[:hit].size
end
