# The play scene: a fade-in, the ball, the score, two paddles and the bands along the top and
# bottom edges that turn the paddles. The space bar makes the ball jump.

class Game < Scene
  def initialize
    @background_colour = Colour.new(30, 30, 30, 255)
  end

  # The order of the children is both the tick order and the drawing order: the ball moves
  # before the paddles' areas test it, and the paddles move before the bands test them.
  def setup
    add_child(FadeIn.new(0.5) {})

    ball = Ball.new(640, 360)
    add_child(ball)

    add_child(Score.new)

    left_paddle = Paddle.new(30, 90)
    add_child(left_paddle)
    left_paddle.area.add_listener(ball.area, event: :hit, debounce: 0.5)
    left_paddle.area.add_listener(ball.area, event: [left_paddle, :hit], debounce: 0.5)

    right_paddle = Paddle.new(1220, 90)
    add_child(right_paddle)
    right_paddle.area.add_listener(ball.area, event: :hit, debounce: 0.5)
    right_paddle.area.add_listener(ball.area, event: [right_paddle, :hit], debounce: 0.5)

    top_area = Area.new(0, 0, 1280, 15)
    add_child(top_area)
    top_area.add_listener(left_paddle.area, event: [left_paddle, :reverse], debounce: 0.5)
    top_area.add_listener(right_paddle.area, event: [right_paddle, :reverse], debounce: 0.5)

    bottom_area = Area.new(0, 705, 1280, 15)
    add_child(bottom_area)
    bottom_area.add_listener(left_paddle.area, event: [left_paddle, :reverse], debounce: 0.5)
    bottom_area.add_listener(right_paddle.area, event: [right_paddle, :reverse], debounce: 0.5)
  end

  def render
    clear_background(@background_colour)
  end

  def update(_delta)
    trigger(:jump) if is_key_pressed?(KEY_SPACE)
  end
end
