# Trace-log levels, for set_trace_log_level: messages below the level are not printed.

LOG_ALL     = 0 # print every message
LOG_TRACE   = 1 # trace: internal detail
LOG_DEBUG   = 2 # debugging information
LOG_INFO    = 3 # information (the level until a script changes it)
LOG_WARNING = 4 # warnings: something failed and was worked around
LOG_ERROR   = 5 # errors: a printed error ends the process with status 1
LOG_FATAL   = 6 # fatal errors
LOG_NONE    = 7 # print nothing
