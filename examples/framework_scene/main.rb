# The scene framework that Brell is built on, loaded with one line: a scene of nodes (balls,
# a paddle, a score) that talk through events, with timers (Delay) dropping a ball every so
# often. Arrows move the paddle; until you press one it plays by itself.

require "zandor/framework"

# A falling ball: a sprite to show it and an area to be caught with. The paddle's area
# triggers [:caught, ball] on the bus when they meet.
class Ball < Node
  attr_reader :position, :area

  def initialize(x)
    @position = Vector2.new(x, -20)
    @speed = 120 + rand(120)
    add_child(Sprite.new(0, 0, "ball.png"))
    @area = Area.new(-20, -20, 40, 40)
    add_child(@area)
  end

  # Runs once the ball is in the scene, when it can reach the event bus.
  def add_child_callback
    add_listener([:caught, self], once: true) do
      trigger(:score)
      remove_self
    end
  end

  def update(delta)
    @position.y += @speed * delta
    if @position.y > 480
      trigger(:missed)
      remove_self
    end
  end

  def teardown
    children.each(&:teardown) # the sprite unloads its texture
  end
end

class Paddle < Node
  attr_reader :position, :area

  def initialize
    @position = Vector2.new(400, 400)
    @area = Area.new(-60, -12, 120, 24)
    sprite = Sprite.new(0, 0, "paddle.png")
    sprite.rotation = 90 # the picture stands upright; lay it down
    add_child(sprite)
    add_child(@area)
    @autopilot = true
  end

  def update(delta)
    @autopilot = false if is_key_down?(KEY_LEFT) || is_key_down?(KEY_RIGHT)
    if @autopilot
      lowest = scene.children.select { |node| node.is_a?(Ball) }.max_by { |ball| ball.position.y }
      target = lowest ? lowest.position.x : 400
      @position.x += (target - @position.x).clamp(-300 * delta, 300 * delta)
    else
      @position.x -= 400 * delta if is_key_down?(KEY_LEFT)
      @position.x += 400 * delta if is_key_down?(KEY_RIGHT)
    end
    @position.x = @position.x.clamp(60, 740)
  end
end

# Counts catches and misses; the caught count flashes green for a moment after each catch.
class Score < Node
  def initialize
    @caught = 0
    @missed = 0
    @colour = DARKGRAY
  end

  def add_child_callback
    add_listener(:score) do
      @caught += 1
      @colour = LIME
      add_child(Delay.new(length: 0.3) { @colour = DARKGRAY })
    end
    scene.manager.events.add_listener(event: :missed, id: :score) { @missed += 1 }
  end

  def render
    draw_text("Caught #{@caught}", 20, 20, 30, @colour)
    draw_text("Missed #{@missed}", 20, 56, 20, GRAY)
  end
end

class Garden < Scene
  def setup
    @paddle = Paddle.new
    add_child(@paddle)
    add_child(Score.new)
    drop_ball
  end

  # A Delay fires once; each ball's timer sets up the next.
  def drop_ball
    ball = Ball.new(60 + rand(680))
    add_child(ball)
    @paddle.area.add_listener(ball.area, event: [:caught, ball])
    add_child(Delay.new(length: 0.7) { drop_ball })
  end

  def render
    clear_background(RAYWHITE)
    draw_text("Arrows move the paddle", 560, 20, 20, GRAY)
  end
end

init_window(800, 450, "Framework: scene, nodes, events, delays")
set_target_fps(60)
srand(5)
manager = SceneManager.new(Garden.new)

until window_should_close?
  manager.update(get_frame_time)
  begin_drawing
  manager.render
  end_drawing
end

manager.current_scene.teardown
close_window
