# The main menu in a real window: its layout, "Play" through the fade to a new play scene with
# the menu's listeners left on the bus, and "Leave the Game".
eval(File.read('fixtures/game/load_game.rb'), nil, 'fixtures/game/load_game.rb')
init_window(1280, 720, 'Brell menu tests')
init_audio_device

DT = 1 / 60.0

# Collects what the demo ball prints instead of writing it to standard output.
module CapturePrint
  def printed
    @printed ||= []
  end

  def p(*values)
    printed.concat(values)
    values.first
  end
end

def new_menu
  manager = SceneManager.new(MainMenu.new)
  menu = manager.current_scene
  menu.children[2].extend(CapturePrint)
  [manager, menu, *menu.children]
end

def frame(manager)
  manager.update(DT)
  draw { manager.render }
end

def ivar(object, name)
  object.instance_variable_get(name)
end

assert('setup: two buttons, the demo ball, two paddles and two bands, in drawing order') do
  manager, menu, play, leave, demo, left, right, top, bottom = new_menu
  assert_equal [Button, Button, DemoBall, Paddle, Paddle, Area, Area], menu.children.map(&:class)
  assert_equal ['Play', 'Leave the Game'], [ivar(play, :@text), ivar(leave, :@text)]
  assert_equal [490.0, 500.0, 300.0, 50.0], ivar(play, :@rectangle).to_h.values
  assert_equal [490.0, 570.0, 300.0, 50.0], ivar(leave, :@rectangle).to_h.values
  assert_equal ['play-pressed', 'exit-pressed'], [ivar(play, :@event), ivar(leave, :@event)]
  assert_equal Vector2.new(640, 360), demo.position
  assert_equal [Vector2.new(30, 90), Vector2.new(1220, 90)], [left.position, right.position]
  assert_equal [[left.area, [left, :reverse], 0.5], [right.area, [right, :reverse], 0.5]],
               top.listeners.map { |l| [l[:listener], l[:event], l[:debounce]] }
  assert_equal top.listeners.map { |l| l[:event] }, bottom.listeners.map { |l| l[:event] }
  assert_equal [0.0, 705.0], [bottom.rectangle.x, bottom.rectangle.y]
  assert_equal Colour.new(30, 30, 30, 255), ivar(menu, :@background_colour)
  assert_equal [menu.object_id], manager.events.events['play-pressed'].keys
  assert_true manager.events.events['exit-pressed'][menu.object_id][1], 'a once-listener'
  assert_nil manager.events.events[:hit][left.object_id] if manager.events.events[:hit]
end

assert('the live menu: the demo ball prints one y per frame and bounces; the paddles move') do
  manager, _menu, _play, _leave, demo, left, = new_menu
  120.times { frame(manager) }
  assert_equal 120, demo.printed.size
  assert_true demo.printed.max <= 417 && demo.printed.min < 300, "from #{demo.printed.min} to #{demo.printed.max}"
  assert_not_equal 90.0, left.position.y
end

assert('"Play": the menu freezes, a fade-out covers it, and 0.5 s later a new play scene is current') do
  manager, menu, play, leave, demo, left, = new_menu
  5.times { frame(manager) }
  menu.trigger('play-pressed')
  assert_equal [true] * 7, menu.children.first(7).map(&:paused?)
  fade = menu.children.last
  assert_kind_of FadeOut, fade
  assert_false fade.paused?
  assert_equal({}, manager.events.events['play-pressed'])
  y = left.position.y
  printed = demo.printed.size
  alphas = []
  frames = 0
  while manager.current_scene.equal?(menu) && frames < 60
    frame(manager)
    alphas << BLACK.alpha
    frames += 1
  end
  assert_true (30..31).include?(frames), "switched after #{frames} frames"
  assert_equal alphas.sort, alphas, 'the fade only darkens'
  assert_true alphas.last >= 255
  assert_kind_of Game, manager.current_scene
  assert_same manager, manager.current_scene.manager
  # Set up and drawn in the switching frame, but not yet updated.
  _fade_in, ball, _score, game_left, game_right, = manager.current_scene.children
  assert_equal Vector2.new(640, 360), ball.position
  assert_equal [90.0, 90.0], [game_left.position.y, game_right.position.y]
  assert_equal y, left.position.y
  assert_equal printed, demo.printed.size
  assert_false menu.children.include?(fade)
  assert_true manager.events.events['exit-pressed'].key?(menu.object_id)
  frame(manager)
  assert_equal printed, demo.printed.size
end

assert('a press on "Leave the Game" during the fade does nothing') do
  manager, menu, _play, leave, = new_menu
  menu.trigger('play-pressed')
  leave.define_singleton_method(:get_mouse_position) { Vector2.new(640, 595) }
  leave.define_singleton_method(:is_mouse_button_pressed?) { |_button| true }
  frame(manager)
  assert_false ivar(leave, :@event_fired)
  assert_nil should_exit?
end

assert('after the switch the detached demo ball still jumps and turns, and each hit starts the sound twice') do
  manager, _menu, _play, _leave, demo, = new_menu
  manager.current_scene.trigger('play-pressed')
  frame(manager) until manager.current_scene.is_a?(Game)
  game = manager.current_scene
  ball = game.children[1]
  score = game.children[2]
  assert_equal [demo.object_id, ball.object_id, score.object_id], manager.events.events[:hit].keys
  assert_equal [demo.object_id, ball.object_id], manager.events.events[:jump].keys
  demo.instance_variable_set(:@last_jump, 0.3)
  game.trigger(:jump)
  assert_equal 0, ivar(demo, :@last_jump)
  stop_sound_multi
  game.trigger(:hit)
  assert_equal 2, get_sounds_playing
  assert_true ivar(demo, :@reversed), 'the demo ball turned'
  assert_equal 300, ivar(ball, :@speed)
  assert_equal 1, ivar(score, :@score)
end

assert('"Leave the Game" asks the loop to stop and answers true') do
  manager, menu, = new_menu
  assert_nil should_exit?
  menu.trigger('exit-pressed')
  assert_true should_exit?
  assert_true menu.exit_pressed
  assert_nil manager.events.events['exit-pressed'][menu.object_id]
  $game_finished = nil
end

assert('tearing the menu down unloads every texture of its tree') do
  manager, menu, = new_menu
  sprites = menu.all_children.select { |node| node.is_a?(Sprite) }
  assert_equal 5, sprites.size
  torn = []
  sprites.each { |sprite| sprite.define_singleton_method(:unload_texture) { |texture| torn << texture; super(texture) } }
  manager.switch_to(Scene.new)
  assert_equal 5, torn.size
end
BLACK.alpha = 255
