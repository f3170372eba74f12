// The C++ twin of bench/shapes.rb: the same workloads calling the engine directly, the limit the
// script layer can approach.
//   shapes_twin shapes|shapes10 N

#include "engine.h"
#include "render/render.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kWarmUp = 60;
constexpr int kMeasured = 600;

struct Shape {
    int x, y;
    Color colour;
};

} // namespace

int main(int argc, char **argv)
{
    const char *scene = argc > 1 ? argv[1] : "shapes";
    int n = argc > 2 ? atoi(argv[2]) : 1000;
    bool sectors = strcmp(scene, "shapes10") == 0;

    std::mt19937 random(7);
    auto uniform = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    auto colour = [&]() {
        return Color{ (unsigned char)uniform(50, 240), (unsigned char)uniform(50, 240), (unsigned char)uniform(50, 240), 255 };
    };

    SetTraceLogLevel(LOG_WARNING);
    InitWindow(1280, 720, "bench twin");
    std::vector<Shape> rectangles(n), circles(n);
    for (Shape &r : rectangles) r = Shape{ uniform(0, 1270), uniform(0, 710), colour() };
    for (Shape &c : circles) c = Shape{ uniform(5, 1275), uniform(5, 715), colour() };

    std::vector<double> starts;
    std::string result;
    int frame = 0;
    while (!WindowShouldClose()) {
        float dt = GetFrameTime();
        (void)dt;                               // nothing moves
        frame++;
        starts.push_back(GetTime());
        if (frame == 8 && (starts[7] - starts[3])/4 > 1.0) {
            result = std::string(scene) + " N=" + std::to_string(n) + " skipped=1";
            break;
        }
        if (frame == kWarmUp + kMeasured + 1) {
            std::vector<double> intervals;
            for (int i = kWarmUp; i < kWarmUp + kMeasured; i++) intervals.push_back(starts[i + 1] - starts[i]);
            std::vector<double> sorted = intervals;
            std::sort(sorted.begin(), sorted.end());
            double sum = 0;
            for (double t : intervals) sum += t;
            double mean = sum/kMeasured;
            double median = (sorted[kMeasured/2 - 1] + sorted[kMeasured/2])/2;
            double p95 = sorted[(kMeasured*95 + 99)/100 - 1];
            char line[512];
            snprintf(line, sizeof line,
                     "%s N=%d frames=%d mean_ms=%.3f median_ms=%.3f fps=%.1f p95_ms=%.3f min_ms=%.3f max_ms=%.3f drawcalls=%d",
                     scene, n, kMeasured, mean*1000, median*1000, 1.0/mean, p95*1000, sorted.front()*1000,
                     sorted.back()*1000, RenderGetDrawCallsLastFrame());
            result = line;
            break;
        }

        BeginDrawing();
        ClearBackground(Color{ 0, 0, 0, 255 });
        for (const Shape &r : rectangles) DrawRectangle(r.x, r.y, 10, 10, r.colour);
        for (const Shape &c : circles) {
            if (sectors) DrawCircleSector(Vector2{ (float)c.x, (float)c.y }, 5.0f, 0.0f, 360.0f, 10, c.colour);
            else DrawCircle(c.x, c.y, 5.0f, c.colour);
        }
#ifdef BENCH_HAS_TEXT
        char text[64];
        snprintf(text, sizeof text, "%d sprites  FPS: %d", n, GetFPS());
        DrawText(text, 10, 10, 20, Color{ 255, 255, 255, 255 });
#endif
        EndDrawing();
    }
    CloseWindow();
    if (!result.empty()) printf("%s\n", result.c_str());
    return 0;
}
