# An error raised 100 calls deep is reported with its backtrace.
# expect-status: 1
# expect-output: bottom (RuntimeError)
def down(depth)
  raise 'bottom' if depth.zero?
  down(depth - 1)
end
down(100)
