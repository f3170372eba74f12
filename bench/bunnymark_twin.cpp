// The C++ twin of bench/bunnymark.rb: the same workload calling the engine directly, the limit
// the script layer can approach.
//   bunnymark_twin N [sprite.png]

#include "engine.h"
#include "render/render.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kWarmUp = 60;
constexpr int kMeasured = 600;
constexpr float kMaxX = 1248.0f;
constexpr float kMaxY = 688.0f;

struct Bunny {
    float x, y, vx, vy;
    Color colour;
};

} // namespace

int main(int argc, char **argv)
{
    const int n = argc > 1 ? atoi(argv[1]) : 1000;
    const char *sprite = argc > 2 ? argv[2] : "bench/bunnymark.png";

    std::mt19937 random(7);
    auto real = [&](float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); };
    auto channel = [&]() { return (unsigned char)std::uniform_int_distribution<int>(50, 240)(random); };

    SetTraceLogLevel(LOG_WARNING);
    InitWindow(1280, 720, "bench bunnymark twin");
    Texture2D texture = LoadTexture(sprite);
    std::vector<Bunny> bunnies((size_t)n);
    for (Bunny &b : bunnies) {
        b.x = real(0, kMaxX);
        b.y = real(0, kMaxY);
        b.vx = real(-250, 250);
        b.vy = real(-250, 250);
        b.colour = Color{ channel(), channel(), channel(), 255 };
    }

    std::vector<double> starts;
    std::string result;
    int frame = 0;
    while (!WindowShouldClose()) {
        const float dt = GetFrameTime();
        frame++;
        starts.push_back(GetTime());
        if (frame == 8 && (starts[7] - starts[3])/4 > 1.0) {
            result = "bunnymark N=" + std::to_string(n) + " skipped=1";
            break;
        }
        if (frame == kWarmUp + kMeasured + 1) {
            std::vector<double> intervals;
            for (int i = kWarmUp; i < kWarmUp + kMeasured; i++) intervals.push_back(starts[i + 1] - starts[i]);
            std::vector<double> sorted = intervals;
            std::sort(sorted.begin(), sorted.end());
            double sum = 0;
            for (double t : intervals) sum += t;
            const double mean = sum/kMeasured;
            const double median = (sorted[kMeasured/2 - 1] + sorted[kMeasured/2])/2;
            const double p95 = sorted[(kMeasured*95 + 99)/100 - 1];
            char line[512];
            snprintf(line, sizeof line,
                     "bunnymark N=%d frames=%d mean_ms=%.3f median_ms=%.3f fps=%.1f p95_ms=%.3f min_ms=%.3f max_ms=%.3f drawcalls=%d",
                     n, kMeasured, mean*1000, median*1000, 1.0/mean, p95*1000, sorted.front()*1000,
                     sorted.back()*1000, RenderGetDrawCallsLastFrame());
            result = line;
            break;
        }
        for (Bunny &b : bunnies) {
            b.x += b.vx*dt;
            b.y += b.vy*dt;
            if (b.x < 0) b.vx = std::fabs(b.vx);
            else if (b.x > kMaxX) b.vx = -std::fabs(b.vx);
            if (b.y < 0) b.vy = std::fabs(b.vy);
            else if (b.y > kMaxY) b.vy = -std::fabs(b.vy);
        }

        BeginDrawing();
        ClearBackground(Color{ 0, 0, 0, 255 });
        for (const Bunny &b : bunnies) DrawTexture(texture, (int)b.x, (int)b.y, b.colour);
        char text[64];
        snprintf(text, sizeof text, "%d sprites  FPS: %d", n, GetFPS());
        DrawText(text, 10, 10, 20, Color{ 255, 255, 255, 255 });
        EndDrawing();
    }
    UnloadTexture(texture);
    CloseWindow();
    if (!result.empty()) printf("%s\n", result.c_str());
    return 0;
}
