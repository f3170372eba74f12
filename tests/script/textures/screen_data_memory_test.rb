# test-timeout: 300
# A screen image taken every frame and dropped: its pixels go back when the image is collected,
# so the resident size stays flat however long the script runs.

init_window(320, 240, 'screen data memory')

def resident_kilobytes
  status = File.open('/proc/self/status') { |f| f.read }
  line = status.split("\n").find { |l| l.start_with?('VmRSS:') }
  line.split[1].to_i
end

# The highest resident size in each of two spans, after the collector has had time to settle.
peaks = [0, 0]
2000.times do |frame|
  begin_drawing
  clear_background(BLACK)
  draw_circle(frame % 320, 120, 20, RED)
  shot = get_screen_data
  end_drawing
  next if frame < 500
  span = frame < 1250 ? 0 : 1
  size = resident_kilobytes
  peaks[span] = size if size > peaks[span]
end

assert('the resident size does not grow while screen images are taken and dropped') do
  # Leaking would add 750 frames x 300 KB, over 200 MB, between the two spans.
  unless peaks[1] <= peaks[0] + 16 * 1024
    flunk "the resident size went from #{peaks[0]} KB to #{peaks[1]} KB"
  end
end

close_window
