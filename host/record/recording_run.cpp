// zandor --record FILE and --replay FILE: the host's half of a recording. The engine notes and
// answers the observations (engine_host.h); the host names the program (a hash of its main
// script's source), chooses the interpreter's seed and routes the interpreter's own reads of
// the system (observed_interpreter.cpp) through the recording.

#include "host/record/recording_run.h"

#include "host/record/observed_interpreter.h"
#include "host/start/exit_signals.h"
#include "zandor_version.h"
#include "engine_host.h"

#include <cerrno>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <sys/random.h>
#include <time.h>

static bool observing = false;
static unsigned long long interpreter_seed = 0;

// FNV-1a over the main script's bytes: a recording is replayed only by the program it was
// made from. An identity check, not a defence: whoever edits the file can change it.
static bool
program_hash(const Program &program, std::string &hash, std::string &error)
{
  uint64_t h = 14695981039346656037ull;
  auto add = [&](const char *data, size_t size) {
    for (size_t i = 0; i < size; i++) h = (h ^ (unsigned char)data[i]) * 1099511628211ull;
  };
  if (program.has_code) {
    add(program.code.data(), program.code.size());
  } else {
    std::vector<std::string> files = program_files(program);
    const std::string &script = files.back();
    FILE *file = fopen(script.c_str(), "rb");
    if (file == nullptr) {
      error = "cannot read " + program.script + ": " + strerror(errno);
      return false;
    }
    char buffer[65536];
    size_t got;
    while ((got = fread(buffer, 1, sizeof buffer, file)) > 0) add(buffer, got);
    fclose(file);
  }
  char text[32];
  snprintf(text, sizeof text, "fnv1a64:%016" PRIx64, h);
  hash = text;
  return true;
}

// A new seed for each recording, from the system's entropy (the clock if there is none)
static unsigned long long
fresh_seed(void)
{
  uint32_t seed;
  if (getrandom(&seed, sizeof seed, GRND_NONBLOCK) != (ssize_t)sizeof seed) seed = (uint32_t)time(nullptr);
  return seed;
}

// On Control-C or a termination the recording still ends properly, with the frames so far
static void
finish_on_signal(void)
{
  FinishRecording(true);
}

bool
start_recording_or_replay(const CommandLine &line, const Program &program)
{
  if (line.record.empty() && line.replay.empty()) return true;
  std::string hash, error;
  if (!program_hash(program, hash, error)) {
    fprintf(stderr, "zandor: %s\n", error.c_str());
    return false;
  }
  const char *refusal;
  if (!line.record.empty()) {
    interpreter_seed = fresh_seed();
    const char *name = program.has_code ? "-e" : program.script.c_str();
    refusal = StartRecording(line.record.c_str(), ZANDOR_VERSION_STRING, name, hash.c_str(), interpreter_seed);
    if (refusal == nullptr) {
      atexit(finish_recording);
      on_exit_signal(finish_on_signal);
    }
  } else {
    refusal = StartReplay(line.replay.c_str(), hash.c_str(), line.replay_anyway, line.replay_then_live, &interpreter_seed);
  }
  if (refusal) {
    fprintf(stderr, "zandor: %s\n", refusal);
    return false;
  }
  observing = true;
  return true;
}

bool
observe_interpreter(mrb_state *mrb)
{
  return !observing || route_interpreter_observations(mrb, interpreter_seed);
}

void
finish_recording(void)
{
  FinishRecording(false);
}
