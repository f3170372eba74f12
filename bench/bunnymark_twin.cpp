// The C++ twin of bench/bunnymark.rb: the same scene calling the engine directly, the limit the
// script layer can approach. Sprites are drawn with DrawTexture (positions truncated).
//   bunnymark_twin N [--first-frame]        (from the repository root: it loads bench/bunnymark.png)

#include "bench/lib/frame_clock.h"

#include <cmath>

static constexpr float MAX_X = 1248.0f;
static constexpr float MAX_Y = 688.0f;

namespace {

struct Bunny {
    float x, y, vx, vy;
    Color colour;
};

class Bunnymark : public FrameClockScene {
public:
    explicit Bunnymark(int n) : texture_(LoadTexture("bench/bunnymark.png")), bunnies_((size_t)n)
    {
        for (Bunny &b : bunnies_) {
            b.x = FrameClockUniform(0.0f, MAX_X);
            b.y = FrameClockUniform(0.0f, MAX_Y);
            b.vx = FrameClockUniform(-250.0f, 250.0f);
            b.vy = FrameClockUniform(-250.0f, 250.0f);
            b.colour = FrameClockRandomColour();
        }
    }
    ~Bunnymark() override { UnloadTexture(texture_); }

    void Update(float dt) override
    {
        for (Bunny &b : bunnies_) {
            b.x += b.vx*dt;
            b.y += b.vy*dt;
            if (b.x < 0) b.vx = std::fabs(b.vx);
            else if (b.x > MAX_X) b.vx = -std::fabs(b.vx);
            if (b.y < 0) b.vy = std::fabs(b.vy);
            else if (b.y > MAX_Y) b.vy = -std::fabs(b.vy);
        }
    }

    void Draw() override
    {
        for (const Bunny &b : bunnies_) DrawTexture(texture_, (int)b.x, (int)b.y, b.colour);
    }

private:
    Texture2D texture_;
    std::vector<Bunny> bunnies_;
};

} // namespace

int main(int argc, char **argv)
{
    return RunFrameClock("bunnymark", ParseFrameClockArgs(argc, argv),
                         [](int n) { return std::unique_ptr<FrameClockScene>(new Bunnymark(n)); });
}
