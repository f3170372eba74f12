# The menu's ball: stays at its x and jumps by itself whenever it has fallen below y = 400.
# Prints its height once per update.

class DemoBall < Ball
  def initialize(x = 0, y = 0)
    super(x, y)
    @speed = 0
  end

  def update(delta)
    p @position.y
    trigger(:jump) if @position.y > 400
    super(delta)
  end
end
