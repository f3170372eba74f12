# The first scene: "Play" and "Leave the Game" over a live backdrop of a bouncing demo ball and
# the two paddles sliding between the bands.

class MainMenu < Scene
  def setup
    @background_colour = Colour.new(30, 30, 30, 255)

    button_width = 300
    left_side = get_screen_width / 2 - button_width / 2

    add_child(Button.new('Play', left_side, 500, button_width, 50, 'play-pressed'))
    add_listener('play-pressed', once: true) { play_pressed }

    add_child(Button.new('Leave the Game', left_side, 570, button_width, 50, 'exit-pressed'))
    add_listener('exit-pressed', once: true) { exit_pressed }

    add_child(DemoBall.new(640, 360))

    left_paddle = Paddle.new(30, 90)
    add_child(left_paddle)
    right_paddle = Paddle.new(1220, 90)
    add_child(right_paddle)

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
    nil
  end

  # Freezes the menu where it stands and fades it out over everything; the fade, added after the
  # pause, keeps running and switches to the play scene when it ends.
  def play_pressed
    children.each(&:pause)
    transition = FadeOut.new(0.5) { manager.switch_to(Game.new) }
    add_child(transition)
  end

  def exit_pressed
    exit
  end
end
