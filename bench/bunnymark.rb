# The "bunnymark" scene: N copies of a 32x32 sprite bouncing off the window edges, each with its
# own tint, drawn with draw_texture (positions truncated to whole pixels).
#   zandor -r bench/lib/frame_clock.rb bench/bunnymark.rb N [--first-frame]

class Bunnymark < FrameClock::Scene
  SPRITE = 'bench/bunnymark.png'
  MAX_X = 1248.0
  MAX_Y = 688.0

  # One sprite: its position, velocity (px/s) and tint.
  class Bunny
    attr_reader :x, :y, :colour

    def initialize
      @x = rand * MAX_X
      @y = rand * MAX_Y
      @vx = rand * 500.0 - 250.0
      @vy = rand * 500.0 - 250.0
      @colour = FrameClock.random_colour
    end

    def update(dt)
      @x += @vx * dt
      @y += @vy * dt
      if @x < 0
        @vx = @vx.abs
      elsif @x > MAX_X
        @vx = -@vx.abs
      end
      if @y < 0
        @vy = @vy.abs
      elsif @y > MAX_Y
        @vy = -@vy.abs
      end
    end
  end

  def initialize(n)
    super
    @texture = load_texture(SPRITE)
    @bunnies = Array.new(n) { Bunny.new }
  end

  def update(dt)
    @bunnies.each { |b| b.update(dt) }
  end

  def draw
    texture = @texture
    @bunnies.each { |b| draw_texture(texture, b.x, b.y, b.colour) }
  end

  def close
    unload_texture(@texture)
  end
end

FrameClock.run('bunnymark') { |n| Bunnymark.new(n) }
