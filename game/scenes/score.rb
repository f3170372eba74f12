# Counts the ball's contacts with the paddles and shows the count.

class Score < Node
  def initialize
    @score = 0
  end

  def add_child_callback
    add_listener(:hit) { increment }
  end

  def increment
    @score += 1
  end

  def update(_delta)
    nil
  end

  def render
    draw_text(@score.to_s, 300, 300, 20, RAYWHITE)
  end
end
