# The "shapes" and "shapes10" benchmark workloads, run by zandor:
#   zandor bench/shapes.rb shapes|shapes10 N
# N 10x10 rectangles and N radius-5 circles (36 segments for "shapes", 10-segment sectors for
# "shapes10"), nothing moving, each object with its own colour. Prints one result line.
# The draw-call figure is the engine's, which scripts cannot read: bench/run.sh fills it in from
# the C++ twin running the same workload (the same calls give the same batches).

SCENE = ARGV[0] || 'shapes'
N = (ARGV[1] || 1000).to_i
WARM_UP = 60
MEASURED = 600

def random_colour
  Colour.new(50 + rand(191), 50 + rand(191), 50 + rand(191), 255)
end

def millis(seconds)
  format('%.3f', seconds * 1000.0)
end

srand(7)
init_window(1280, 720, "bench #{SCENE}")
WHITE_TEXT = Colour.new(255, 255, 255, 255)
CLEAR = Colour.new(0, 0, 0, 255)
rectangles = Array.new(N) { [rand(1271), rand(711), random_colour] }
circles = Array.new(N) { [5 + rand(1271), 5 + rand(711), random_colour] }
sectors = circles.map { |x, y, colour| [Vector2.new(x, y), colour] }
# The text line needs draw_text; until the text module exists the frame goes without it.
text = respond_to?(:draw_text)

starts = []
frame = 0
result = nil
until window_should_close?
  # update(dt): nothing moves; the frame is numbered and its start time taken
  dt = get_frame_time
  frame += 1
  starts << get_time
  if frame == 8 && (starts[7] - starts[3]) / 4 > 1.0
    result = "#{SCENE} N=#{N} skipped=1"
    break
  end
  if frame == WARM_UP + MEASURED + 1
    intervals = (WARM_UP...(WARM_UP + MEASURED)).map { |i| starts[i + 1] - starts[i] }
    sorted = intervals.sort
    mean = intervals.inject(0.0) { |s, t| s + t } / MEASURED
    median = (sorted[MEASURED / 2 - 1] + sorted[MEASURED / 2]) / 2
    p95 = sorted[(MEASURED * 95 + 99) / 100 - 1]
    result = "#{SCENE} N=#{N} frames=#{MEASURED} mean_ms=#{millis(mean)} median_ms=#{millis(median)} " \
             "fps=#{format('%.1f', 1.0 / mean)} p95_ms=#{millis(p95)} min_ms=#{millis(sorted.first)} " \
             "max_ms=#{millis(sorted.last)} drawcalls=?"
    break
  end

  begin_drawing
  clear_background(CLEAR)
  rectangles.each { |x, y, colour| draw_rectangle(x, y, 10, 10, colour) }
  if SCENE == 'shapes10'
    sectors.each { |centre, colour| draw_circle_sector(centre, 5.0, 0.0, 360.0, 10, colour) }
  else
    circles.each { |x, y, colour| draw_circle(x, y, 5.0, colour) }
  end
  draw_text("#{N} sprites  FPS: #{get_fps}", 10, 10, 20, WHITE_TEXT) if text
  end_drawing
end

close_window
puts result if result
