// Internal trace-log helpers shared by engine modules.
// The public entry points (TraceLog, SetTraceLogLevel) are declared in engine.h.
#pragma once

// Logs `text` once per process under `key` (a string literal naming the call site).
// Used for misuse warnings that would otherwise repeat every frame.
void TraceLogOnce(const char *key, int logType, const char *text, ...);
