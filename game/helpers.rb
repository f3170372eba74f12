# Global helpers, callable from the top level and from every node and scene.

# Paints one frame: everything the block draws goes between begin_drawing and end_drawing.
def draw
  begin_drawing
  yield
  end_drawing
end

# Asks the frame loop to stop after the current frame; it never ends the process itself.
def exit
  $game_finished = true
end

def should_exit?
  $game_finished
end

# The random generator starts from the same state in every run; discarding up to 99,999 draws,
# counted from the clock's last five digits read backwards, makes every run differ.
def seed_rand(seed = nil)
  seed ||= Time.now.to_i.to_s.reverse[0, 5].to_i
  seed.times { rand }
end
