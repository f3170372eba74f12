// The trace log: level-filtered lines on standard output.
// A printed error (level 5) ends the process with status 1; fatal does not.

#include "engine.h"
#include "base/tracelog.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>
#include <string>

static int logThreshold = LOG_INFO;

void SetTraceLogLevel(int logType)
{
    logThreshold = logType;
}

static const char *LevelPrefix(int logType)
{
    switch (logType) {
        case LOG_TRACE:   return "TRACE: ";
        case LOG_DEBUG:   return "DEBUG: ";
        case LOG_INFO:    return "INFO: ";
        case LOG_WARNING: return "WARNING: ";
        case LOG_ERROR:   return "ERROR: ";
        case LOG_FATAL:   return "FATAL: ";
        default:          return "";        // LOG_ALL and LOG_NONE print bare
    }
}

static void TraceLogV(int logType, const char *text, va_list args)
{
    if (logType < logThreshold) return;

    // The audio thread may log too: keep each line whole.
    static std::mutex lineLock;
    {
        std::lock_guard<std::mutex> hold(lineLock);
        fputs(LevelPrefix(logType), stdout);
        vfprintf(stdout, text, args);
        fputc('\n', stdout);
    }
    if (logType == LOG_ERROR) {
        fflush(stdout);
        exit(1);
    }
}

void TraceLog(int logType, const char *text, ...)
{
    va_list args;
    va_start(args, text);
    TraceLogV(logType, text, args);
    va_end(args);
}

void TraceLogOnce(const char *key, int logType, const char *text, ...)
{
    static std::set<std::string> seen;
    if (!seen.insert(key).second) return;

    va_list args;
    va_start(args, text);
    TraceLogV(logType, text, args);
    va_end(args);
}
