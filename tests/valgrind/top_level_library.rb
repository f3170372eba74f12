# Required by top_level_blocks.rb: a top-level local kept by a block.
five = 5
LIBRARY_FIVE = lambda { five }
