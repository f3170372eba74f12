# Pixel art: a small game drawn at 160x90 into a render texture, then scaled up four times
# with sharp pixels. Catch the falling stars with the basket (left and right arrows); until you
# press an arrow it moves by itself. The sprites are built from images at start-up, the
# background is one checked tile repeated, and the stars glow with additive blending.

LOW_W = 160
LOW_H = 90
SCALE = 4

init_window(LOW_W * SCALE, LOW_H * SCALE, "Pixel art")
set_target_fps(60)
srand(7)

# Sprites made in memory: an 8x4 basket and a 3x3 star, uploaded once
basket_image = gen_image_colour(8, 4, Colour.new(0, 0, 0, 0))
image_draw_rectangle(basket_image, 0, 0, 8, 1, Colour.new(200, 120, 60, 255))
image_draw_rectangle(basket_image, 1, 1, 6, 3, Colour.new(150, 80, 40, 255))
image_draw_rectangle(basket_image, 2, 2, 4, 1, Colour.new(110, 60, 30, 255))
BASKET = load_texture_from_image(basket_image)
star_image = gen_image_colour(3, 3, Colour.new(0, 0, 0, 0))
image_draw_rectangle(star_image, 1, 0, 1, 3, WHITE)
image_draw_rectangle(star_image, 0, 1, 3, 1, WHITE)
STAR = load_texture_from_image(star_image)
TILE = load_texture_from_image(gen_image_checked(16, 16, 8, 8, Colour.new(20, 24, 48, 255), Colour.new(26, 30, 58, 255)))
unload_image(basket_image)
unload_image(star_image)

SCREEN = load_render_texture(LOW_W, LOW_H)

basket_x = LOW_W / 2.0
stars = []
score = 0
missed = 0
autopilot = true
spawn = 0.0

until window_should_close?
  dt = get_frame_time
  autopilot = false if is_key_down?(KEY_LEFT) || is_key_down?(KEY_RIGHT)
  if autopilot
    target = stars.max_by { |s| s[:y] }
    basket_x += ((target ? target[:x] : LOW_W / 2.0) - basket_x).clamp(-60 * dt, 60 * dt)
  else
    basket_x -= 70 * dt if is_key_down?(KEY_LEFT)
    basket_x += 70 * dt if is_key_down?(KEY_RIGHT)
  end
  basket_x = basket_x.clamp(4.0, LOW_W - 4.0)

  spawn -= dt
  if spawn <= 0
    stars << { x: 4 + rand(LOW_W - 8), y: -3.0, speed: 20 + rand(25) }
    spawn = 0.6
  end
  stars.each { |s| s[:y] += s[:speed] * dt }
  caught, stars = stars.partition { |s| s[:y] >= LOW_H - 9 && s[:y] <= LOW_H - 5 && (s[:x] - basket_x).abs <= 5 }
  score += caught.size
  missed += stars.count { |s| s[:y] > LOW_H }
  stars.reject! { |s| s[:y] > LOW_H }

  # The game at its own resolution
  begin_texture_mode(SCREEN)
  draw_texture_tiled(TILE, Rectangle.new(0, 0, 16, 16), Rectangle.new(0, 0, LOW_W, LOW_H), Vector2.new(0, 0), 0, 1, WHITE)
  begin_blend_mode(BLEND_ADDITIVE)
  stars.each do |s|
    draw_circle(s[:x].to_i, s[:y].to_i + 1, 3, Colour.new(90, 80, 20, 255))
    draw_texture(STAR, s[:x].to_i - 1, s[:y].to_i, Colour.new(255, 230, 120, 255))
  end
  end_blend_mode
  draw_texture_v(BASKET, Vector2.new((basket_x - 4).round, LOW_H - 6), WHITE)
  text = "#{score} caught  #{missed} lost"
  draw_text(text, (LOW_W - measure_text(text, 10)) / 2, 3, 10, Colour.new(255, 255, 255, 200))
  end_texture_mode

  # Scaled up: a negative source height draws the render texture upright
  begin_drawing
  clear_background(BLACK)
  draw_texture_pro(SCREEN.texture, Rectangle.new(0, 0, LOW_W, -LOW_H), Rectangle.new(0, 0, LOW_W * SCALE, LOW_H * SCALE),
                   Vector2.new(0, 0), 0, WHITE)
  end_drawing
end

unload_render_texture(SCREEN)
[BASKET, STAR, TILE].each { |t| unload_texture(t) }
close_window
