# Drawing a frame in the real window and finding where it left ink, for the tests that look at
# what text drew. Load with require_relative from a test that has opened its window.

# Clears the screen to black, runs the block's drawing and answers the frame's pixels, a Colour
# each, row by row.
def frame
  # Earlier frames' Colour views go first: the registry of views is searched on every release.
  GC.start
  begin_drawing
  clear_background(BLACK)
  yield
  shot = get_screen_data
  end_drawing
  shot.data
end

# [left, top, right, bottom] of the pixels that are not the black background, or nil.
def ink(pixels)
  width = get_screen_width
  left = top = right = bottom = nil
  pixels.each_with_index do |p, i|
    next if p.red == 0 && p.green == 0 && p.blue == 0
    x = i % width
    y = i / width
    left = x if left.nil? || x < left
    right = x if right.nil? || x > right
    top = y if top.nil?
    bottom = y
  end
  left && [left, top, right, bottom]
end
