# Collision: boxes bounce around the window and turn red while they overlap another box;
# the box under the mouse pointer is outlined (check_collision_point_rec).

init_window(800, 450, "Collision")
set_target_fps(60)

# Two rectangles overlap when each starts before the other ends, on both axes.
def overlap?(a, b)
  a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height
end

srand(3)
boxes = Array.new(8) do
  size = 40 + rand(60)
  [Rectangle.new(rand(700), rand(350), size, size), Vector2.new(rand(300) - 150, rand(300) - 150)]
end

until window_should_close?
  delta = get_frame_time
  boxes.each do |box, velocity|
    box.x += velocity.x * delta
    box.y += velocity.y * delta
    velocity.x = velocity.x.abs if box.x < 0
    velocity.x = -velocity.x.abs if box.x + box.width > 800
    velocity.y = velocity.y.abs if box.y < 0
    velocity.y = -velocity.y.abs if box.y + box.height > 450
  end
  mouse = get_mouse_position

  begin_drawing
  clear_background(RAYWHITE)
  boxes.each do |box, _|
    hit = boxes.any? { |other, _| !other.equal?(box) && overlap?(box, other) }
    draw_rectangle_rec(box, hit ? fade(RED, 0.7) : fade(DARKBLUE, 0.5))
    draw_rectangle_lines_ex(box, 3, BLACK) if check_collision_point_rec(mouse, box)
  end
  draw_text("Overlapping boxes turn red; the one under the mouse is outlined", 10, 10, 20, DARKGRAY)
  end_drawing
end

close_window
