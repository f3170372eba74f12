# Trace-log levels, for set_trace_log_level: messages below the level are not printed.
# The build appends the constants from engine/include/constants/trace_log_levels.def.
