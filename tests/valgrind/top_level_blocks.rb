# Blocks made at the top level of this file and of a required one keep their variables after
# deep calls have moved the interpreter's stack.
# expect-status: 0
# expect-output: 5 7 7
require_relative 'top_level_library'
seven = 7
SEVEN = lambda { seven }
def deep(depth)
  depth.zero? ? [LIBRARY_FIVE.call, SEVEN.call] : deep(depth - 1)
end
values = deep(900)
GC.start
puts [values, SEVEN.call].flatten.join(' ')
