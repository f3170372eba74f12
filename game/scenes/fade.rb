# A black cover over the whole window whose opacity changes linearly over `duration`, then runs
# its callback and removes itself. Every fade animates the alpha of the shared BLACK itself, which
# keeps the last value a fade gave it; only its low 8 bits reach the drawn colour.

class Fade < Node
  def initialize(duration, &block)
    raise 'must specify callback' unless block

    @duration = duration
    @callback = block
    @timer = 0
    @colour = BLACK
    @rectangle = Rectangle.new(0, 0, get_screen_width, get_screen_height)
  end

  def render
    draw_rectangle_rec(@rectangle, @colour)
  end

  # The callback runs while the fade is still a child, so it may switch scenes.
  def update(delta)
    @timer += delta
    @colour.alpha = opacity
    return unless @timer >= @duration

    @callback.call
    remove_self
  end

  def opacity
    255 - 255 * (@timer / @duration)
  end
end
