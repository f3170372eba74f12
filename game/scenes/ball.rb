# The player's ball: drifts sideways, falls under a gravity that grows with the time since its
# last jump, jumps on :jump, and on :hit plays its sound and turns back. Its sprite tilts with
# the vertical motion.

class Ball < Node
  attr_reader :position, :area

  def initialize(x = 0, y = 0)
    @position = Vector2.new(x, y)
    @velocity = Vector2.new(0, 0)
    @speed = -300
    @last_jump = 0
    @reversed = false
    @hit_sound = load_sound('./assets/hit.wav')
    @sprite = Sprite.new(0, 0, './assets/ball.png')
    add_child(@sprite)
    @area = Area.new(-(@sprite.width / 2), -(@sprite.height / 2), @sprite.width, @sprite.height)
    add_child(@area)
  end

  def add_child_callback
    add_listener(:jump) { jump }
    add_listener(:hit) do
      play_sound_multi(@hit_sound)
      reverse
    end
  end

  def jump
    @last_jump = 0
  end

  def reverse
    @speed = -@speed
    @sprite.flip
    @reversed = !@reversed
  end

  def update(delta)
    @last_jump += delta
    gravity(delta)
    @velocity.x = @speed * delta
    @position = @position + @velocity
    @sprite.rotation = rotation
  end

  # The vertical speed runs linearly from -1000 px/s at a jump to +1000 px/s at max_gravity
  # seconds after it, then stays there. The displacement is per frame.
  def gravity(delta)
    max_gravity = 0.8
    x = @last_jump / max_gravity
    x = 1 if x > 1
    @velocity.y = (x * 2000 - 1000) * delta
  end

  # Tilts up to 40 degrees per 15 pixels while rising and -50 per 15 while falling, mirrored
  # when the ball has turned.
  def rotation
    minimum = 40
    maximum = -50
    scalar = @velocity.y.abs / 15.0
    angle = @velocity.y <= 0 ? minimum * scalar : maximum * scalar
    angle *= -1 if @reversed
    angle
  end
end
