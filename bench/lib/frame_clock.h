// The measurement shared by every C++ twin of a benchmark scene (the twin of
// bench/lib/frame_clock.rb, printing the same lines):
//   <twin> N [scene] [--first-frame]
//
// A twin builds its scene (a FrameClockScene: made once the window is open, then Update(dt) and
// Draw() each frame) and hands it to RunFrameClock, which owns the window, the frame order
// (update, BeginDrawing, clear, scene, text line, EndDrawing) and the result line. Frames are
// numbered by update calls and timed by GetTime at the start of each update; frames 1 to 60 warm
// up, the 600 intervals between the update starts of frames 61 to 661 are measured, and the line
// carries the renderer's draw calls of the last frame drawn. If frames 4 to 8 average over a
// second the run stops early with "<scene> N=<n> skipped=1".
//
// With --stop-after K the run draws K frames, prints "<scene> N=<n> stopped_after=K" and quits:
// a fixed amount of work for instruction-count profiles, where the timings mean nothing.
//
// With --first-frame the run prints "<scene> N=<n> first_frame_end=<Unix time, s>" once the first
// frame has been shown (the EndDrawing of an empty second frame returns) and quits: the runner
// compares it with the launch time it recorded.

#pragma once

#include "engine.h"
#include "render/render.h"
#include "bench/lib/frame_stats.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <random>
#include <string>
#include <vector>

class FrameClockScene {
public:
    virtual ~FrameClockScene() = default;
    virtual void Update(float dt) { (void)dt; }
    virtual void Draw() = 0;
};

// The command line of a twin: N first, then an optional scene name, --first-frame and
// --stop-after K.
struct FrameClockArgs {
    int n = 1000;
    const char *scene = nullptr;
    bool firstFrame = false;
    int stopAfter = 0;
};

inline FrameClockArgs ParseFrameClockArgs(int argc, char **argv)
{
    FrameClockArgs args;
    if (argc > 1) args.n = atoi(argv[1]);
    for (int i = 2; i < argc; i++) {
        if (strcmp(argv[i], "--first-frame") == 0) args.firstFrame = true;
        else if (strcmp(argv[i], "--stop-after") == 0 && i + 1 < argc) args.stopAfter = atoi(argv[++i]);
        else args.scene = argv[i];
    }
    return args;
}

// The seeded generator every twin draws its scene from.
inline std::mt19937 &FrameClockRandom()
{
    static std::mt19937 random(7);
    return random;
}

inline int FrameClockUniform(int low, int high)
{
    return std::uniform_int_distribution<int>(low, high)(FrameClockRandom());
}

inline float FrameClockUniform(float low, float high)
{
    return std::uniform_real_distribution<float>(low, high)(FrameClockRandom());
}

// Red, green and blue each a uniform integer in [50, 240], opaque.
inline Color FrameClockRandomColour()
{
    unsigned char r = (unsigned char)FrameClockUniform(50, 240);
    unsigned char g = (unsigned char)FrameClockUniform(50, 240);
    unsigned char b = (unsigned char)FrameClockUniform(50, 240);
    return Color{ r, g, b, 255 };
}

// The result line of a run that reached frame 661, from the update starts of every frame.
inline std::string FrameClockSummary(const char *scene, int n, const std::vector<double> &starts)
{
    return std::string(scene) + " N=" + std::to_string(n) + " " + FrameStatsFields(starts) +
           " drawcalls=" + std::to_string(RenderGetDrawCallsLastFrame());
}

// Opens the window, runs the scene made by make(n) and prints the result line.
template <typename Make>
int RunFrameClock(const char *scene, const FrameClockArgs &args, Make make)
{
    SetTraceLogLevel(LOG_WARNING);
    InitWindow(1280, 720, (std::string("bench ") + scene + " twin").c_str());
    std::unique_ptr<FrameClockScene> world = make(args.n);

    std::vector<double> starts;
    starts.reserve(FRAME_STATS_LAST_FRAME);
    std::string result;
    char text[64];
    while (!WindowShouldClose()) {
        const float dt = GetFrameTime();
        starts.push_back(GetTime());
        const int frame = (int)starts.size();
        if (frame == 8 && (starts[7] - starts[3])/4 > 1.0) {
            result = std::string(scene) + " N=" + std::to_string(args.n) + " skipped=1";
            break;
        }
        if (frame == FRAME_STATS_LAST_FRAME) {
            result = FrameClockSummary(scene, args.n, starts);
            break;
        }
        if (args.stopAfter > 0 && frame == args.stopAfter + 1) {
            result = std::string(scene) + " N=" + std::to_string(args.n) + " stopped_after=" +
                     std::to_string(args.stopAfter);
            break;
        }

        world->Update(dt);
        BeginDrawing();
        ClearBackground(Color{ 0, 0, 0, 255 });
        world->Draw();
        snprintf(text, sizeof text, "%d sprites  FPS: %d", args.n, GetFPS());
        DrawText(text, 10, 10, 20, Color{ 255, 255, 255, 255 });
        EndDrawing();
        if (args.firstFrame) {
            // EndDrawing may return while the frame is still drawn on the context thread; the
            // next one returns once it has been shown
            BeginDrawing();
            EndDrawing();
            timespec now;
            clock_gettime(CLOCK_REALTIME, &now);
            char line[128];
            snprintf(line, sizeof line, "%s N=%d first_frame_end=%lld.%06ld", scene, args.n, (long long)now.tv_sec,
                     now.tv_nsec/1000);
            result = line;
            break;
        }
    }
    world.reset();
    CloseWindow();
    if (!result.empty()) printf("%s\n", result.c_str());
    return 0;
}
