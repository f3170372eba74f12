# A 2D camera following a player through a world wider than the window.
# Arrows move the player; the mouse wheel zooms; A and S turn the camera.

init_window(800, 450, "Camera 2D")
set_target_fps(60)

WORLD_WIDTH = 3000
player = Rectangle.new(400, 300, 40, 40)

# Buildings of random widths and heights along the ground, fixed by the seed.
srand(7)
x = -1000
buildings = []
while x < WORLD_WIDTH + 1000
  width = 50 + rand(151)
  height = 100 + rand(301)
  colour = Colour.new(200 + rand(41), 200 + rand(41), 200 + rand(51), 255)
  buildings << [Rectangle.new(x, 340 - height, width, height), colour]
  x += width
end

# The player's centre (target) appears at the window's centre (offset).
camera = Camera2D.new(Vector2.new(400, 225), Vector2.new(420, 320), 0, 1)

until window_should_close?
  delta = get_frame_time
  player.x += 300 * delta if is_key_down?(KEY_RIGHT)
  player.x -= 300 * delta if is_key_down?(KEY_LEFT)
  player.x += 60 * delta unless is_key_down?(KEY_LEFT) || is_key_down?(KEY_RIGHT) # idle drift
  camera.target = Vector2.new(player.x + 20, player.y + 20)
  camera.zoom = (camera.zoom + get_mouse_wheel_move * 0.05).clamp(0.3, 3)
  camera.rotation += 40 * delta if is_key_down?(KEY_A)
  camera.rotation -= 40 * delta if is_key_down?(KEY_S)

  begin_drawing
  clear_background(SKYBLUE)
  begin_mode2D(camera)
  draw_rectangle(-6000, 340, 13000, 8000, DARKGRAY)
  buildings.each { |rectangle, colour| draw_rectangle_rec(rectangle, colour) }
  draw_rectangle_rec(player, RED)
  end_mode2D

  # Drawn after end_mode2D: screen coordinates, unaffected by the camera.
  draw_rectangle(10, 10, 250, 70, fade(WHITE, 0.7))
  draw_text("Arrows move, wheel zooms", 20, 20, 18, DARKGRAY)
  draw_text("Player at x #{player.x.to_i}", 20, 50, 18, DARKGRAY)
  end_drawing
end

close_window
