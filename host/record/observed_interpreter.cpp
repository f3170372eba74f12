// The interpreter's reads of the system through the recording: two primitives in C (a seed, the
// wall clock, each an observation of engine_host.h) and the Ruby that puts them under srand and
// Time.now, prepended so that every other call reaches the interpreter's own methods.

#include "host/record/observed_interpreter.h"

#include "host/start/report.h"
#include "script/loader.h"
#include "engine_host.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include <mruby/array.h>
#include <sys/random.h>
#include <time.h>

static const char ROUTING[] = R"RUBY(
module ObservedSystem
  module Seeding
    def srand(*seed) = seed.empty? ? super(ObservedSystem.seed) : super
  end

  module WallClock
    def now = at(*ObservedSystem.wall_clock)
    def new(*arguments) = arguments.empty? ? now : super
  end
end
Random.prepend(ObservedSystem::Seeding)
Random.singleton_class.prepend(ObservedSystem::Seeding)
Time.singleton_class.prepend(ObservedSystem::WallClock)
module Kernel
  def srand(*seed) = Random.srand(*seed)
end
)RUBY";

// ObservedSystem.seed: what srand without a seed would take (the interpreter uses the time)
static mrb_value
observed_seed(mrb_state *mrb, mrb_value)
{
  uint32_t live;
  if (getrandom(&live, sizeof live, GRND_NONBLOCK) != (ssize_t)sizeof live) live = (uint32_t)time(nullptr);
  return mrb_int_value(mrb, (mrb_int)(uint32_t)ObserveHostSeed(live));
}

// ObservedSystem.wall_clock: [seconds, microseconds] since 1970, as Time.at takes them
static mrb_value
observed_wall_clock(mrb_state *mrb, mrb_value)
{
  struct timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  long long microseconds = ObserveWallClock((long long)now.tv_sec * 1000000 + now.tv_nsec / 1000);
  long long seconds = microseconds / 1000000, rest = microseconds % 1000000;
  if (rest < 0) { seconds--; rest += 1000000; }
  mrb_value pair[2] = { mrb_int_value(mrb, (mrb_int)seconds), mrb_int_value(mrb, (mrb_int)rest) };
  return mrb_ary_new_from_values(mrb, 2, pair);
}

bool
route_interpreter_observations(mrb_state *mrb, unsigned long long seed)
{
  struct RClass *observed = mrb_define_module(mrb, "ObservedSystem");
  mrb_define_module_function(mrb, observed, "seed", observed_seed, MRB_ARGS_NONE());
  mrb_define_module_function(mrb, observed, "wall_clock", observed_wall_clock, MRB_ARGS_NONE());
  run_named_text(mrb, ROUTING, sizeof ROUTING - 1, "(recording)");
  if (mrb->exc == nullptr) {
    mrb_funcall(mrb, mrb_obj_value(mrb_class_get(mrb, "Random")), "srand", 1, mrb_int_value(mrb, (mrb_int)(seed & 0xFFFFFFFFu)));
  }
  if (mrb->exc == nullptr) return true;
  fputs(exception_report(mrb, mrb_obj_value(mrb->exc)).c_str(), stderr);
  mrb->exc = nullptr;
  return false;
}
