# The measurement shared by every benchmark scene run on zandor:
#   zandor -r bench/lib/frame_clock.rb bench/<scene>.rb N [--first-frame]
#
# A scene file defines its scene (a FrameClock::Scene: built after the window opens, then
# update(dt) and draw each frame) and hands it to FrameClock.run. The clock owns the window, the
# frame order (update, begin_drawing, clear, scene, text line, end_drawing) and the result line:
#   <scene> N=<n> frames=600 mean_ms=... median_ms=... fps=... p95_ms=... min_ms=... max_ms=... drawcalls=n/a
# Frames are numbered by update calls and timed by get_time at the start of each update; frames
# 1 to 60 warm up, the 600 intervals between the update starts of frames 61 to 661 are measured.
# If frames 4 to 8 average over a second the run stops early with "<scene> N=<n> skipped=1".
# Scripts cannot read the renderer's draw-call count, so the line says drawcalls=n/a; the C++
# twin of the scene reports it.
#
# With --fps F the scene runs under set_target_fps(F) and the line also carries
# target_ms=<1000/F> and abs_dev_median_ms=<median of |interval - 1/F|>.
#
# With --stop-after K the run draws K frames, prints "<scene> N=<n> stopped_after=K" and quits:
# a fixed amount of work for instruction-count profiles, where the timings mean nothing.
#
# With --first-frame the run prints "<scene> N=<n> first_frame_end=<Unix time, s>" once the first
# frame has been shown (the end_drawing of an empty second frame returns) and quits: the runner
# compares it with the launch time it recorded.
class FrameClock
  WARM_UP = 60
  MEASURED = 600
  WIDTH = 1280
  HEIGHT = 720
  SEED = 7

  # A scene: built once the window is open, so it may load textures.
  class Scene
    def initialize(n)
      @n = n
    end

    def update(dt); end

    def draw; end

    def close; end
  end

  # Red, green and blue each a uniform integer in [50, 240], opaque.
  def self.random_colour
    Colour.new(50 + rand(191), 50 + rand(191), 50 + rand(191), 255)
  end

  # Runs the scene built by the block (given N) and prints the result line.
  def self.run(name, &build)
    new(name, ARGV).run(&build)
  end

  def initialize(name, args)
    @name = name
    @n = (args[0] || 1000).to_i
    @first_frame = args.include?('--first-frame')
    fps_at = args.index('--fps')
    @target_fps = fps_at ? args[fps_at + 1].to_i : 0
    stop_at = args.index('--stop-after')
    @stop_after = stop_at ? args[stop_at + 1].to_i : 0
    @starts = []
    @result = nil
  end

  def run
    srand(SEED)
    init_window(WIDTH, HEIGHT, "bench #{@name}")
    set_target_fps(@target_fps) if @target_fps > 0
    scene = yield(@n)
    text_colour = Colour.new(255, 255, 255, 255)
    background = Colour.new(0, 0, 0, 255)
    until window_should_close?
      dt = get_frame_time
      break if tick

      scene.update(dt)
      begin_drawing
      clear_background(background)
      scene.draw
      draw_text("#{@n} sprites  FPS: #{get_fps}", 10, 10, 20, text_colour)
      end_drawing
      if @first_frame
        # end_drawing may return while the frame is still drawn; the next returns once it is shown
        begin_drawing
        end_drawing
        @result = "#{@name} N=#{@n} first_frame_end=#{format('%.6f', Time.now.to_f)}"
        break
      end
    end
    scene.close
    close_window
    puts @result if @result
  end

  private

  # Numbers and times the frame whose update starts now; true once the run is over.
  def tick
    @starts << get_time
    frame = @starts.size
    if frame == 8 && (@starts[7] - @starts[3]) / 4 > 1.0
      @result = "#{@name} N=#{@n} skipped=1"
    elsif frame == WARM_UP + MEASURED + 1
      @result = summary
    elsif @stop_after > 0 && frame == @stop_after + 1
      @result = "#{@name} N=#{@n} stopped_after=#{@stop_after}"
    end
    !@result.nil?
  end

  def summary
    intervals = (WARM_UP...(WARM_UP + MEASURED)).map { |i| @starts[i + 1] - @starts[i] }
    sorted = intervals.sort
    mean = intervals.inject(0.0) { |sum, t| sum + t } / MEASURED
    median = (sorted[MEASURED / 2 - 1] + sorted[MEASURED / 2]) / 2
    p95 = sorted[(MEASURED * 95 + 99) / 100 - 1]
    "#{@name} N=#{@n} frames=#{MEASURED} mean_ms=#{ms(mean)} median_ms=#{ms(median)} " \
      "fps=#{format('%.1f', 1.0 / mean)} p95_ms=#{ms(p95)} min_ms=#{ms(sorted.first)} " \
      "max_ms=#{ms(sorted.last)} drawcalls=n/a#{pacing(intervals)}"
  end

  # The pacing figures of a run under a target frame rate ("" without one).
  def pacing(intervals)
    return '' if @target_fps <= 0

    target = 1.0 / @target_fps
    deviations = intervals.map { |t| (t - target).abs }.sort
    " target_ms=#{ms(target)} abs_dev_median_ms=#{ms((deviations[MEASURED / 2 - 1] + deviations[MEASURED / 2]) / 2)}"
  end

  def ms(seconds)
    format('%.3f', seconds * 1000.0)
  end
end
