# The "bunnymark" benchmark workload, run by zandor:
#   zandor bench/bunnymark.rb N
# N copies of a 32x32 sprite bouncing off the window edges, each with its own tint, drawn with
# draw_texture (positions truncated to whole pixels). Prints one result line. The draw-call
# figure is the engine's, which scripts cannot read: bench/bunnymark.sh fills it in from the
# C++ twin running the same workload.

N = (ARGV[0] || 1000).to_i
WARM_UP = 60
MEASURED = 600
MAX_X = 1248.0
MAX_Y = 688.0

class Bunny
  attr_reader :x, :y, :colour

  def initialize
    @x = rand * MAX_X
    @y = rand * MAX_Y
    @vx = rand * 500.0 - 250.0
    @vy = rand * 500.0 - 250.0
    @colour = Colour.new(50 + rand(191), 50 + rand(191), 50 + rand(191), 255)
  end

  def update(dt)
    @x += @vx * dt
    @y += @vy * dt
    if @x < 0
      @vx = @vx.abs
    elsif @x > MAX_X
      @vx = -@vx.abs
    end
    if @y < 0
      @vy = @vy.abs
    elsif @y > MAX_Y
      @vy = -@vy.abs
    end
  end
end

def millis(seconds)
  format('%.3f', seconds * 1000.0)
end

srand(7)
init_window(1280, 720, 'bench bunnymark')
texture = load_texture(ARGV[1] || 'bench/bunnymark.png')
white = Colour.new(255, 255, 255, 255)
black = Colour.new(0, 0, 0, 255)
bunnies = Array.new(N) { Bunny.new }

starts = []
frame = 0
result = nil
until window_should_close?
  dt = get_frame_time
  frame += 1
  starts << get_time
  if frame == 8 && (starts[7] - starts[3]) / 4 > 1.0
    result = "bunnymark N=#{N} skipped=1"
    break
  end
  if frame == WARM_UP + MEASURED + 1
    intervals = (WARM_UP...(WARM_UP + MEASURED)).map { |i| starts[i + 1] - starts[i] }
    sorted = intervals.sort
    mean = intervals.inject(0.0) { |s, t| s + t } / MEASURED
    median = (sorted[MEASURED / 2 - 1] + sorted[MEASURED / 2]) / 2
    p95 = sorted[(MEASURED * 95 + 99) / 100 - 1]
    result = "bunnymark N=#{N} frames=#{MEASURED} mean_ms=#{millis(mean)} median_ms=#{millis(median)} " \
             "fps=#{format('%.1f', 1.0 / mean)} p95_ms=#{millis(p95)} min_ms=#{millis(sorted.first)} " \
             "max_ms=#{millis(sorted.last)} drawcalls=?"
    break
  end
  bunnies.each { |b| b.update(dt) }

  begin_drawing
  clear_background(black)
  bunnies.each { |b| draw_texture(texture, b.x, b.y, b.colour) }
  draw_text("#{N} sprites  FPS: #{get_fps}", 10, 10, 20, white)
  end_drawing
end

unload_texture(texture)
close_window
puts result if result
