# A platformer: run and jump across the level, collect the coins, reach the flag.
# Left and Right run, Space or Up jumps. The camera follows the player and stops at the level's
# ends. Until you press a key the player runs and jumps by itself.

WIDTH = 800
HEIGHT = 450
GRAVITY = 1400  # pixels per second squared
JUMP_SPEED = 620
RUN_SPEED = 260
LEVEL_WIDTH = 3200

init_window(WIDTH, HEIGHT, "Platformer")
set_target_fps(60)

# The level: [x, y, width, height] of each solid block.
BLOCKS = [
  [0, 400, 900, 50], [980, 400, 600, 50], [1680, 400, 500, 50], [2280, 400, 920, 50],
  [300, 310, 120, 20], [520, 240, 120, 20], [760, 300, 100, 20], [1200, 300, 160, 20],
  [1450, 220, 120, 20], [1900, 310, 140, 20], [2500, 320, 100, 20], [2680, 250, 100, 20]
].map { |x, y, w, h| Rectangle.new(x, y, w, h) }
COIN_PLACES = [[360, 280], [580, 210], [810, 270], [1280, 270], [1510, 190], [1970, 280],
               [2550, 290], [2730, 220], [1100, 370], [2400, 370]]
FLAG = Rectangle.new(3080, 300, 16, 100)

def overlap?(a, b)
  a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height
end

def restart
  { body: Rectangle.new(60, 340, 28, 40), speed: Vector2.new(0, 0), on_ground: false,
    coins: COIN_PLACES.map { |x, y| Vector2.new(x, y) }, collected: 0, won: false }
end

# Moves along one axis, then pushes the body out of any block it entered.
def move(player, delta)
  body = player[:body]
  speed = player[:speed]
  body.x += speed.x * delta
  BLOCKS.each do |block|
    next unless overlap?(body, block)

    body.x = speed.x > 0 ? block.x - body.width : block.x + block.width
  end
  body.x = body.x.clamp(0, LEVEL_WIDTH - body.width)

  speed.y += GRAVITY * delta
  body.y += speed.y * delta
  player[:on_ground] = false
  BLOCKS.each do |block|
    next unless overlap?(body, block)

    if speed.y > 0
      body.y = block.y - body.height
      player[:on_ground] = true
    else
      body.y = block.y + block.height
    end
    speed.y = 0
  end
end

player = restart
demo = true
camera = Camera2D.new(Vector2.new(WIDTH / 2, HEIGHT / 2), Vector2.new(WIDTH / 2, HEIGHT / 2), 0, 1)

until window_should_close?
  delta = [get_frame_time, 1.0 / 30].min # a long frame must not tunnel through the floor
  keys = [KEY_LEFT, KEY_RIGHT, KEY_SPACE, KEY_UP]
  demo = false if keys.any? { |key| is_key_down?(key) }
  body = player[:body]

  if demo
    # Run right; jump at the end of a block or now and then.
    ahead = Rectangle.new(body.x + body.width + 20, body.y + body.height + 5, 4, 4)
    edge = BLOCKS.none? { |block| overlap?(ahead, block) }
    player[:speed].x = RUN_SPEED
    jump = player[:on_ground] && (edge || (get_time % 2.0) < delta)
  else
    player[:speed].x = 0
    player[:speed].x -= RUN_SPEED if is_key_down?(KEY_LEFT)
    player[:speed].x += RUN_SPEED if is_key_down?(KEY_RIGHT)
    jump = player[:on_ground] && (is_key_pressed?(KEY_SPACE) || is_key_pressed?(KEY_UP))
  end
  player[:speed].y = -JUMP_SPEED if jump
  move(player, delta) unless player[:won]

  taken = player[:coins].select { |coin| check_collision_point_rec(coin, body) }
  player[:collected] += taken.size
  player[:coins].reject! { |coin| taken.include?(coin) }
  player[:won] = true if overlap?(body, FLAG)
  player = restart if body.y > HEIGHT + 200 || (player[:won] && is_key_pressed?(KEY_R))
  player = restart if player[:won] && demo && (get_time % 3.0) < delta

  # The camera eases towards the player, and never shows beyond the level's ends.
  target_x = (body.x + body.width / 2).clamp(WIDTH / 2, LEVEL_WIDTH - WIDTH / 2)
  camera.target = Vector2.new(camera.target.x + (target_x - camera.target.x) * [8 * delta, 1].min, HEIGHT / 2)

  begin_drawing
  clear_background(SKYBLUE)
  begin_mode2D(camera)
  # Far hills move with the world; drawn first so everything else stands in front.
  0.step(LEVEL_WIDTH, 400) { |x| draw_circle(x + 200, 460, 180, Colour.new(120, 200, 120, 255)) }
  BLOCKS.each do |block|
    draw_rectangle_rec(block, BROWN)
    draw_rectangle(block.x, block.y, block.width, 6, DARKGREEN)
  end
  player[:coins].each { |coin| draw_circle_v(coin, 8, GOLD) }
  draw_rectangle_rec(FLAG, DARKGRAY)
  draw_triangle(Vector2.new(FLAG.x + 16, FLAG.y), Vector2.new(FLAG.x + 16, FLAG.y + 30),
                Vector2.new(FLAG.x + 60, FLAG.y + 15), RED)
  draw_rectangle_rec(body, MAROON)
  draw_rectangle(body.x + (player[:speed].x < 0 ? 4 : 16), body.y + 8, 8, 8, WHITE)
  end_mode2D

  draw_text("Coins #{player[:collected]} / #{COIN_PLACES.size}", 10, 10, 20, DARKBLUE)
  draw_text(demo ? "Demo: press an arrow to play" : "Arrows run, Space jumps", 560, 10, 18, DARKBLUE)
  draw_text("You reached the flag! R plays again", 200, 180, 24, DARKBLUE) if player[:won]
  end_drawing
end

close_window
