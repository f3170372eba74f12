# The LOG_* constants name raylib 3.7's trace-log levels, for set_trace_log_level.

assert('LOG_* values, in order') do
  assert_equal [0, 1, 2, 3, 4, 5, 6, 7],
               [LOG_ALL, LOG_TRACE, LOG_DEBUG, LOG_INFO, LOG_WARNING, LOG_ERROR, LOG_FATAL, LOG_NONE]
end
