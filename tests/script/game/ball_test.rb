# The ball and the demo ball: gravity, jumps, tilt, turning on a hit, and the demo ball's own
# bouncing. Real textures and sounds; the numbers are those of one 60 Hz frame.
eval(File.read('fixtures/game/load_game.rb'), nil, 'fixtures/game/load_game.rb')
init_window(1280, 720, 'Brell ball tests')
init_audio_device

DT = 1 / 60.0

def new_scene
  SceneManager.new(Scene.new).current_scene
end

def ball_in_scene(klass = Ball, x = 640, y = 360)
  scene = new_scene
  ball = klass.new(x, y)
  scene.add_child(ball)
  [scene, ball]
end

def velocity(ball)
  ball.instance_variable_get(:@velocity)
end

def sprite(ball)
  ball.instance_variable_get(:@sprite)
end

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

assert('a new ball: at its place, sprite then area, the area sized by the image and centred') do
  ball = Ball.new(640, 360)
  assert_equal Vector2.new(640, 360), ball.position
  assert_equal [Sprite, Area], ball.children.map(&:class)
  rect = ball.area.rectangle
  assert_equal [620.0, 340.0, 40.0, 40.0], [rect.x, rect.y, rect.width, rect.height]
  assert_kind_of Sound, ball.instance_variable_get(:@hit_sound)
  assert_true ball.instance_variable_get(:@hit_sound).sample_count > 0
  assert_equal Vector2.new(0, 0), Ball.new.position
end

assert('one update at 1/60: falls by about -15.97, moves -5, tilts about 42.6 degrees') do
  _scene, ball = ball_in_scene
  ball.tick(DT)
  assert_float DT, ball.instance_variable_get(:@last_jump), 1e-12
  assert_float((DT / 0.8 * 2000 - 1000) * DT, velocity(ball).y, 1e-9)
  assert_float(-15.9722, velocity(ball).y, 1e-3)
  assert_float(-5.0, velocity(ball).x, 1e-9)
  assert_float 635.0, ball.position.x, 1e-3
  assert_float 360 - 15.9722, ball.position.y, 1e-3
  assert_float 42.5926, ball.rotation, 1e-3
  assert_float ball.rotation, sprite(ball).rotation, 1e-9
  rect = ball.area.rectangle
  assert_float 635.0 - 20, rect.x, 1e-3
  assert_equal ball.position.y - 20, rect.y
end

assert('from 0.8 s after a jump the fall is 1000 px/s; the tilt is capped by the frame time') do
  _scene, ball = ball_in_scene
  48.times { ball.tick(DT) }
  [DT, 0.05, 0.1].each do |delta|
    ball.tick(delta)
    assert_float 1000 * delta, velocity(ball).y, 1e-9
  end
  ball.tick(DT)
  assert_float(-50 * (1000 * DT) / 15.0, ball.rotation, 1e-6)
end

assert('a jump resets the jump time: the next update rises again near -1000 px/s') do
  _scene, ball = ball_in_scene
  20.times { ball.tick(DT) }
  ball.jump
  assert_equal 0, ball.instance_variable_get(:@last_jump)
  ball.tick(DT)
  assert_float((DT / 0.8 * 2000 - 1000) * DT, velocity(ball).y, 1e-9)
end

assert('a jump from rest rises 200 pixels in 0.4 s and is back after 0.8 s (within a frame)') do
  _scene, ball = ball_in_scene
  positions = 48.times.map do
    ball.tick(DT)
    ball.position.y
  end
  # Each frame moves by the speed at its end, so 60 Hz frames rise a little less than 200.
  assert_true (160..172).include?(positions.min), "highest point #{positions.min}"
  assert_float 360, positions.last, 20
end

assert('a level ball has no tilt') do
  _scene, ball = ball_in_scene
  velocity(ball).y = 0
  assert_equal 0, ball.rotation
  ball.reverse
  assert_equal 0, ball.rotation
end

assert(':jump on the bus restarts the jump; :hit plays the sound on a shared channel and reverses') do
  scene, ball = ball_in_scene
  10.times { ball.tick(DT) }
  scene.trigger(:jump)
  assert_equal 0, ball.instance_variable_get(:@last_jump)
  before = get_sounds_playing
  scene.trigger(:hit)
  assert_true get_sounds_playing > before, 'the hit sound plays'
  assert_false is_sound_playing?(ball.instance_variable_get(:@hit_sound))
  ball.tick(DT)
  assert_float 5.0, velocity(ball).x, 1e-9
  assert_float(-42.5926, ball.rotation, 1e-3)
end

assert('reverse twice restores the speed, the tilt sign and an unmirrored sprite') do
  _scene, ball = ball_in_scene
  ball.reverse
  assert_equal 300, ball.instance_variable_get(:@speed)
  assert_true ball.instance_variable_get(:@reversed)
  source = sprite(ball).instance_variable_get(:@source)
  assert_equal [40.0, -40.0], [source.x, source.width]
  ball.reverse
  assert_equal(-300, ball.instance_variable_get(:@speed))
  assert_false ball.instance_variable_get(:@reversed)
  assert_equal [40.0, 40.0], [source.x, source.width]
  ball.tick(DT)
  assert_true ball.rotation > 0
end

assert('a ball added to a node outside any scene fails to register its listeners') do
  assert_raise(NoMethodError) { Node.new.add_child(Ball.new) }
end

assert('a demo ball stays at its x and prints its y once per update') do
  _scene, demo = ball_in_scene(DemoBall)
  demo.extend(CapturePrint)
  3.times { demo.tick(DT) }
  assert_equal 640.0, demo.position.x
  assert_equal 3, demo.printed.size
  assert_equal 360.0, demo.printed[0]
  assert_kind_of Float, demo.printed[0]
  assert_equal 0, demo.instance_variable_get(:@speed)
end

assert('a demo ball at y 400.0 does not jump; at 400.5 it jumps before moving') do
  _scene, demo = ball_in_scene(DemoBall)
  demo.extend(CapturePrint)
  demo.instance_variable_set(:@last_jump, 0.7)
  demo.instance_variable_set(:@position, Vector2.new(640, 400.0))
  demo.tick(DT)
  assert_true demo.position.y > 400, 'still falling'
  demo.instance_variable_set(:@position, Vector2.new(640, 400.5))
  demo.tick(DT)
  assert_float DT, demo.instance_variable_get(:@last_jump), 1e-12
  assert_true demo.position.y < 400.5, 'rising in the same update'
end

assert('the demo ball jump goes through the bus: every :jump listener reacts') do
  scene, demo = ball_in_scene(DemoBall, 640, 401)
  demo.extend(CapturePrint)
  other = Ball.new(100, 100)
  scene.add_child(other)
  other.instance_variable_set(:@last_jump, 0.5)
  demo.tick(DT)
  assert_equal 0, other.instance_variable_get(:@last_jump)
end

assert('a demo ball keeps bouncing between about 200 above its jump height and just below 400') do
  _scene, demo = ball_in_scene(DemoBall)
  demo.extend(CapturePrint)
  600.times { demo.tick(DT) }
  ys = demo.printed.drop(60)
  assert_true ys.max < 400.5 + 17, "lowest #{ys.max}"
  assert_true ys.min > 180, "highest #{ys.min}"
  assert_true ys.min < 230, "highest #{ys.min}"
end

assert('a paused demo ball prints nothing') do
  _scene, demo = ball_in_scene(DemoBall)
  demo.extend(CapturePrint)
  demo.pause
  demo.parent.tick(DT)
  assert_equal [], demo.printed
end
