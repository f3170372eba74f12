# An invisible rectangle that watches other areas and triggers an event on the bus while it
# overlaps one, at most once per debounce period. It follows its parent when the parent has a
# position and stays where it was placed otherwise.

# Set to true to see every area as a translucent green box with its coordinates.
AREA_DEBUG = false

class Area < Node
  attr_accessor :rectangle
  attr_reader :listeners

  def initialize(x, y, width, height)
    @debug_colour = Colour.new(0, 255, 0, 64) if AREA_DEBUG
    @position = Vector2.new(x, y)
    @rectangle = Rectangle.new(@position.x, @position.y, width, height)
    @listeners = []
  end

  def add_child_callback
    update(0)
  end

  # Watches `listener` (anything with a `rectangle`). The time since the last trigger starts at
  # the debounce, so a contact in the first update triggers at once.
  def add_listener(listener, event:, debounce: 0)
    @listeners << { listener: listener, event: event, debounce: debounce, last_collided_at: debounce }
  end

  # An area's children are never drawn; with AREA_DEBUG it draws itself.
  def draw
    return unless AREA_DEBUG

    draw_rectangle_rec(@rectangle, @debug_colour)
    draw_text("#{@rectangle.x.round(2)}, #{@rectangle.y.round(2)}", @rectangle.x, @rectangle.y, 8, RAYWHITE)
    draw_text("#{@rectangle.width}x#{@rectangle.height}", @rectangle.x, @rectangle.y + 10, 8, RAYWHITE)
  end

  def update(delta)
    if parent.respond_to?(:position)
      @rectangle.x = @position.x + parent.position.x
      @rectangle.y = @position.y + parent.position.y
    else
      @rectangle.x = @position.x
      @rectangle.y = @position.y
    end

    @listeners.each do |listener|
      listener[:last_collided_at] += delta
      if collided_with?(listener[:listener]) && listener[:debounce] <= listener[:last_collided_at]
        listener[:last_collided_at] = 0
        trigger(listener[:event])
      end
    end
  end

  # Strict overlap: rectangles that only share an edge do not collide.
  def collided_with?(listener)
    a = @rectangle
    b = listener.rectangle
    a.x < b.x + b.width &&
      a.x + a.width > b.x &&
      a.y < b.y + b.height &&
      a.y + a.height > b.y
  end
end
