# A computer-driven bat at the window's edge: slides at a random speed, takes a new one the other
# way when a band meets it, and shows its green hit look for half a second after a contact.

class Paddle < Node
  attr_reader :position, :area

  def initialize(x = 0, y = 0)
    @position = Vector2.new(x, y)
    @speed = 0
    random_speed
    @sprite = Sprite.new(0, 0, './assets/paddle.png')
    add_child(@sprite)
    @hit_sprite = Sprite.new(0, 0, './assets/paddle_green.png')
    @hit_sprite.hidden = true
    add_child(@hit_sprite)
    @area = Area.new(-(@sprite.width / 2), -(@sprite.height / 2), @sprite.width, @sprite.height)
    add_child(@area)
  end

  def add_child_callback
    add_listener([self, :reverse]) { random_speed }
    add_listener([self, :hit]) do
      switch_sprites
      add_child(Delay.new(length: 0.5) { switch_sprites })
    end
  end

  # Down at [200, 300) px/s after moving up; up at [-200, -100) px/s otherwise.
  def random_speed
    direction = @speed.negative? ? 1 : -1
    @speed = 100 * rand + 200 * direction
  end

  def reverse
    @speed = -@speed
  end

  def switch_sprites
    @sprite.hidden = !@sprite.hidden
    @hit_sprite.hidden = !@hit_sprite.hidden
  end

  def render
    nil
  end

  def update(delta)
    @position.y += delta * @speed
  end
end
