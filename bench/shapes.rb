# The "shapes" and "shapes10" scenes: N 10x10 rectangles, then N radius-5 circles, nothing moving,
# each with its own colour. "shapes" draws the circles with draw_circle (36 segments), "shapes10"
# as 10-segment sectors over 0 to 360 degrees.
#   zandor -r bench/lib/frame_clock.rb bench/shapes.rb N [shapes10] [--first-frame]

class Shapes < FrameClock::Scene
  def initialize(n, segments)
    super(n)
    @segments = segments
    @rectangles = Array.new(n) { [rand(1271), rand(711), FrameClock.random_colour] }
    @circles = Array.new(n) { [5 + rand(1271), 5 + rand(711), FrameClock.random_colour] }
    @sectors = @circles.map { |x, y, colour| [Vector2.new(x, y), colour] } if segments
  end

  def draw
    @rectangles.each { |x, y, colour| draw_rectangle(x, y, 10, 10, colour) }
    if @segments
      segments = @segments
      @sectors.each { |centre, colour| draw_circle_sector(centre, 5.0, 0.0, 360.0, segments, colour) }
    else
      @circles.each { |x, y, colour| draw_circle(x, y, 5.0, colour) }
    end
  end
end

if ARGV.include?('shapes10')
  FrameClock.run('shapes10') { |n| Shapes.new(n, 10) }
else
  FrameClock.run('shapes') { |n| Shapes.new(n, nil) }
end
