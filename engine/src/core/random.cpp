// Random integers for games: one generator, seeded from the clock and the system once, at the
// first call (the seed is an observation: a replay takes the recorded one).

#include "engine.h"
#include "replay/observation.h"

#include <chrono>
#include <random>
#include <utility>

static std::mt19937_64 &Generator()
{
    static std::mt19937_64 generator([] {
        std::random_device device;
        uint64_t live = ((uint64_t)device() << 32 | device())
                      ^ (uint64_t)std::chrono::steady_clock::now().time_since_epoch().count();
        return std::mt19937_64(ObservedSeed(live));
    }());
    return generator;
}

// Between min and max, both included, evenly; the two may come in either order
int GetRandomValue(int min, int max)
{
    if (min > max) std::swap(min, max);
    return std::uniform_int_distribution<int>(min, max)(Generator());
}
