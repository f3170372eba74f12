# Snake: eat the apples, do not bite yourself or the walls. Arrows steer, R restarts.
# Until you press an arrow the snake steers itself towards the apple.

CELL = 20
COLUMNS = 30
ROWS = 20
STEP_TIME = 0.1 # seconds per move

init_window(COLUMNS * CELL, ROWS * CELL + 40, "Snake")
set_target_fps(60)
srand(11)

DIRECTIONS = { KEY_UP => [0, -1], KEY_DOWN => [0, 1], KEY_LEFT => [-1, 0], KEY_RIGHT => [1, 0] }

def new_game
  { snake: [[10, 10], [9, 10], [8, 10]], direction: [1, 0], apple: [20, 10], score: 0, over: false }
end

def free_cell(game)
  loop do
    cell = [rand(COLUMNS), rand(ROWS)]
    return cell unless game[:snake].include?(cell)
  end
end

def blocked?(game, cell)
  x, y = cell
  x < 0 || y < 0 || x >= COLUMNS || y >= ROWS || game[:snake][0...-1].include?(cell)
end

# The self-steering snake: of the moves that do not kill it at once, the one nearest the apple.
def autopilot(game)
  head = game[:snake].first
  moves = DIRECTIONS.values.reject { |dx, dy| [dx, dy] == game[:direction].map(&:-@) }
  safe = moves.reject { |dx, dy| blocked?(game, [head[0] + dx, head[1] + dy]) }
  return game[:direction] if safe.empty?

  safe.min_by { |dx, dy| (head[0] + dx - game[:apple][0]).abs + (head[1] + dy - game[:apple][1]).abs }
end

def step(game)
  head = game[:snake].first
  cell = [head[0] + game[:direction][0], head[1] + game[:direction][1]]
  if blocked?(game, cell)
    game[:over] = true
    return
  end
  game[:snake].unshift(cell)
  if cell == game[:apple]
    game[:score] += 1
    game[:apple] = free_cell(game)
  else
    game[:snake].pop
  end
end

game = new_game
autopilot = true
clock = 0.0
turn = nil # the direction asked for since the last move

until window_should_close?
  DIRECTIONS.each do |key, direction|
    next unless is_key_pressed?(key)

    autopilot = false
    # No turning back on yourself.
    turn = direction unless direction == game[:direction].map(&:-@)
  end
  game = new_game if is_key_pressed?(KEY_R) || (game[:over] && autopilot && clock > 1.5)

  clock += get_frame_time
  if clock >= STEP_TIME && !game[:over]
    clock = 0.0
    game[:direction] = autopilot ? autopilot(game) : (turn || game[:direction])
    turn = nil
    step(game)
  end

  begin_drawing
  clear_background(Colour.new(30, 40, 30, 255))
  draw_rectangle(0, ROWS * CELL, COLUMNS * CELL, 40, DARKGRAY)
  ax, ay = game[:apple]
  draw_circle(ax * CELL + CELL / 2, ay * CELL + CELL / 2, CELL / 2 - 2, RED)
  game[:snake].each_with_index do |(x, y), i|
    draw_rectangle_rounded(Rectangle.new(x * CELL + 1, y * CELL + 1, CELL - 2, CELL - 2), 0.5, 4,
                           i.zero? ? LIME : GREEN)
  end
  draw_text("Score #{game[:score]}", 10, ROWS * CELL + 10, 20, RAYWHITE)
  draw_text(autopilot ? "Demo: press an arrow to play" : "Arrows steer, R restarts",
            300, ROWS * CELL + 12, 16, LIGHTGRAY)
  if game[:over]
    draw_text("Game over", 210, 160, 40, RAYWHITE)
    draw_text("Press R to play again", 200, 210, 20, LIGHTGRAY)
  end
  end_drawing
end

close_window
