# A clickable labelled rectangle that triggers its event once, on the first left click over it.
# After firing it keeps its hover colours.

class Button < Node
  BACKGROUND_COLOUR = Colour.new(244, 244, 244, 255)
  BACKGROUND_HOVER_COLOUR = Colour.new(204, 204, 204, 255)
  BORDER_COLOUR = Colour.new(158, 158, 158, 255)
  BORDER_HOVER_COLOUR = Colour.new(130, 130, 130, 255)
  TEXT_COLOUR = Colour.new(33, 33, 33, 255)

  def initialize(text, x, y, width, height, event)
    @text = text
    @rectangle = Rectangle.new(x, y, width, height)
    @hover = false
    @event = event
    @event_fired = false
  end

  # Only the press transition counts, so holding the button and sliding onto it does nothing.
  def update(_delta)
    @hover = hover?
    if hover? && !@event_fired && is_mouse_button_pressed?(MOUSE_LEFT_BUTTON)
      @event_fired = true
      trigger(@event)
    end
  end

  def render
    draw_rectangle_rec(@rectangle, background_colour)
    draw_rectangle_lines_ex(@rectangle, 2, border_colour)
    x = @rectangle.x
    y = @rectangle.y
    width = @rectangle.width
    height = @rectangle.height
    draw_text(@text, x + (width - text_width) / 2, y + (height - 30) / 2, 30, TEXT_COLOUR)
  end

  def hover?
    return true if @event_fired

    check_collision_point_rec(get_mouse_position, @rectangle)
  end

  def background_colour
    @hover ? BACKGROUND_HOVER_COLOUR : BACKGROUND_COLOUR
  end

  def border_colour
    @hover ? BORDER_HOVER_COLOUR : BORDER_COLOUR
  end

  # An estimate: 17 pixels per character at size 30.
  def text_width
    @text.length * 17
  end
end
