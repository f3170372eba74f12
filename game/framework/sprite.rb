# A texture drawn centred on its parent's position plus an offset, with a rotation about its
# centre, a tint, a hidden flag and horizontal mirroring. It loads its texture when created
# and unloads it when torn down.

class Sprite < Node
  attr_accessor :rotation, :origin, :colour, :hidden

  def initialize(x, y, texture)
    @position = Vector2.new(x, y)
    @texture = load_texture(texture)
    @rotation = 0
    @source = Rectangle.new(0, 0, width, height)
    @destination = Rectangle.new(@position.x, @position.y, width, height)
    @origin = Vector2.new(width / 2, height / 2)
    @colour = WHITE
    @hidden = false
  end

  def show?
    !@hidden
  end

  def width
    @texture.width
  end

  def height
    @texture.height
  end

  def add_child_callback
    update(0)
  end

  def render
    draw_texture_pro(@texture, @source, @destination, @origin, @rotation, @colour) if show?
  end

  def update(_delta)
    @destination.x = parent.position.x + @position.x
    @destination.y = parent.position.y + @position.y
  end

  def teardown
    unload_texture(@texture)
  end

  # Mirrors the image left to right with a negative source width. The unmirrored states after
  # the first flip start a texture width away, which shows the same image because loaded
  # textures repeat.
  def flip
    if @source.x.zero?
      @source.x = @source.width
      @source.width = @source.width * -1
    else
      @source.width = @source.width * -1
      @source.x = @source.width
    end
  end
end
