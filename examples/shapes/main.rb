# The shape drawing calls side by side: outlines, fills, gradients, rings, curves.

init_window(800, 450, "Shapes")
set_target_fps(60)

until window_should_close?
  spin = get_time * 60 # degrees

  begin_drawing
  clear_background(RAYWHITE)
  draw_text("Shapes", 20, 12, 20, DARKGRAY)

  # Circles
  draw_circle(100, 110, 45, DARKBLUE)
  draw_circle_gradient(220, 110, 45, WHITE, SKYBLUE)
  draw_circle_lines(340, 110, 45, DARKBLUE)
  draw_circle_sector(Vector2.new(460, 110), 45, spin, spin + 270, 24, ORANGE)
  draw_ring(Vector2.new(580, 110), 25, 45, 0, 360, 32, MAROON)
  draw_ellipse(700, 110, 60, 30, VIOLET)

  # Rectangles
  draw_rectangle(50, 190, 100, 70, RED)
  draw_rectangle_gradient_h(170, 190, 100, 70, GOLD, MAROON)
  draw_rectangle_lines_ex(Rectangle.new(290, 190, 100, 70), 4, DARKGREEN)
  draw_rectangle_rounded(Rectangle.new(410, 190, 100, 70), 0.4, 8, LIME)
  draw_rectangle_pro(Rectangle.new(580, 225, 80, 50), Vector2.new(40, 25), spin, PURPLE)
  draw_rectangle_gradient_ex(Rectangle.new(650, 190, 100, 70), RED, GREEN, BLUE, YELLOW)

  # Triangles and lines
  draw_triangle(Vector2.new(100, 300), Vector2.new(50, 390), Vector2.new(150, 390), VIOLET)
  draw_triangle_lines(Vector2.new(220, 300), Vector2.new(170, 390), Vector2.new(270, 390), DARKBLUE)
  draw_line_ex(Vector2.new(300, 300), Vector2.new(400, 390), 6, BROWN)
  draw_line_bezier(Vector2.new(420, 300), Vector2.new(540, 390), 3, RED)
  draw_line_strip([Vector2.new(560, 390), Vector2.new(600, 300), Vector2.new(640, 390),
                   Vector2.new(680, 300), Vector2.new(720, 390)], DARKGREEN)
  end_drawing
end

close_window
