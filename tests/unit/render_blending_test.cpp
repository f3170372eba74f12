// The batch draws an opaque call on a texture whose samples are all fully transparent or fully
// opaque without blending. These cases draw the same frame twice: once from a texture that
// qualifies, once from a copy that does not (one half-transparent texel where no sample
// reaches), and require the two frames to be identical pixel for pixel. They also check which
// textures qualify.

#include <gtest/gtest.h>

#include "engine.h"
#include "render/render.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int WIDTH = 320;
constexpr int HEIGHT = 240;
constexpr int SIDE = 8;             // the sprite's texels: SIDE x SIDE

std::string Describe(Color c)
{
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
           std::to_string(c.a) + ")";
}

// The sprite: a ring of colours around a transparent middle and transparent corners.
Color SpriteTexel(int x, int y)
{
    const int dx = 2*x + 1 - SIDE, dy = 2*y + 1 - SIDE;
    const int d2 = dx*dx + dy*dy;
    if (d2 > SIDE*SIDE || d2 < 9) return Color{ 0, 0, 0, 0 };
    return Color{ (unsigned char)(40*x), (unsigned char)(255 - 30*y), (unsigned char)(100 + 20*x), 255 };
}

// `copies` sprites side by side; the texel at (`oddX`, 3) gets alpha 128 when `oddX` >= 0.
Texture2D SpriteTexture(int copies, int oddX)
{
    std::vector<Color> texels((size_t)copies*SIDE*SIDE);
    for (int y = 0; y < SIDE; y++) {
        for (int x = 0; x < copies*SIDE; x++) texels[(size_t)y*copies*SIDE + x] = SpriteTexel(x % SIDE, y);
    }
    if (oddX >= 0) texels[(size_t)3*copies*SIDE + oddX] = Color{ 200, 10, 10, 128 };
    Image image = { texels.data(), copies*SIDE, SIDE, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8 };
    return LoadTextureFromImage(image);
}

struct Case {
    const char *name;
    Color tint;
    float scale;
    float rotation;
    bool linear;                    // both textures filtered linearly
};

class Unblended : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetTraceLogLevel(LOG_WARNING);
        InitWindow(WIDTH, HEIGHT, "blending test");
        ASSERT_TRUE(IsWindowReady());
        qualifying = SpriteTexture(1, -1);
        // Four copies, so that repeat wrapping and linear filtering at the edges of the first
        // copy reach the same texels as in the one-copy texture; the odd texel is in the third.
        other = SpriteTexture(4, 2*SIDE + 4);
        ASSERT_NE(qualifying.id, 0u);
        ASSERT_NE(other.id, 0u);
    }

    void TearDown() override
    {
        UnloadTexture(qualifying);
        UnloadTexture(other);
        CloseWindow();
    }

    // The case drawn at (x, y) over a gradient and a translucent bar: three sprites, one draw call.
    void DrawCase(const Case &c, Texture2D texture, int x, int y)
    {
        DrawRectangleGradientH(x, y, 150, 110, Color{ 255, 0, 0, 255 }, Color{ 0, 0, 255, 255 });
        DrawRectangle(x, y + 40, 150, 20, Color{ 0, 255, 0, 90 });
        for (int i = 0; i < 3; i++) {
            const Rectangle source = { 0, 0, (float)SIDE, (float)SIDE };
            const Rectangle dest = { x + 30.0f + 40*i, y + 50.0f, SIDE*c.scale, SIDE*c.scale };
            DrawTexturePro(texture, source, dest, Vector2{ SIDE*c.scale/2, SIDE*c.scale/2 }, c.rotation + 20*i, c.tint);
        }
    }

    // One frame of the case drawn from `texture` in two places, read before the swap. The two
    // textures are drawn in separate frames at the same places, so that interpolation is the
    // same to the last bit.
    std::vector<Color> DrawFrame(const Case &c, Texture2D texture)
    {
        BeginDrawing();
        ClearBackground(Color{ 0, 0, 0, 255 });
        DrawCase(c, texture, 10, 10);
        DrawCase(c, texture, 160, 120);
        RenderFlush();
        std::vector<Color> pixels = RenderReadScreenPixels(WIDTH, HEIGHT);
        EndDrawing();
        return pixels;
    }

    Texture2D qualifying = {}, other = {};
};

TEST_F(Unblended, DrawsGiveThePixelsBlendingGives)
{
    const Case CASES[] = {
        { "opaque white tint", Color{ 255, 255, 255, 255 }, 1.0f, 0.0f, false },
        { "opaque colour tint", Color{ 90, 200, 255, 255 }, 1.0f, 0.0f, false },
        { "scaled", Color{ 255, 255, 255, 255 }, 5.5f, 0.0f, false },
        { "rotated and scaled", Color{ 255, 180, 40, 255 }, 7.0f, 33.0f, false },
        { "translucent tint", Color{ 255, 255, 255, 100 }, 5.0f, 10.0f, false },
        { "nearly opaque tint", Color{ 255, 255, 255, 254 }, 5.0f, 10.0f, false },
        { "invisible tint", Color{ 255, 255, 255, 0 }, 5.0f, 0.0f, false },
        { "linear filtering", Color{ 255, 255, 255, 255 }, 6.5f, 15.0f, true },
    };
    for (const Case &c : CASES) {
        RenderSetTextureFilterLinear(qualifying.id, c.linear);
        RenderSetTextureFilterLinear(other.id, c.linear);
        ASSERT_EQ(RenderTextureSamplesClearOrOpaque(qualifying.id), !c.linear) << c.name;
        ASSERT_FALSE(RenderTextureSamplesClearOrOpaque(other.id)) << c.name;

        // llvmpipe's first draw of a new state can interpolate colours a last bit differently
        // from the draws after it: each frame is drawn once before the frames compared
        DrawFrame(c, qualifying);
        DrawFrame(c, other);
        const std::vector<Color> drawn = DrawFrame(c, qualifying), blended = DrawFrame(c, other);
        int differing = 0, firstX = -1, firstY = -1;
        for (int i = 0; i < WIDTH*HEIGHT; i++) {
            if (memcmp(&drawn[i], &blended[i], sizeof(Color)) != 0 && differing++ == 0) firstX = i % WIDTH, firstY = i / WIDTH;
        }
        EXPECT_EQ(differing, 0) << c.name << ": first difference at (" << firstX << ", " << firstY << ")"
            << (differing ? ": " + Describe(drawn[firstY*WIDTH + firstX]) + " against " + Describe(blended[firstY*WIDTH + firstX]) : "");
    }
}

TEST_F(Unblended, OnlyClearOrOpaqueTexelsQualify)
{
    struct Format {
        const char *name;
        int format;
        std::vector<unsigned char> clearOrOpaque, mixed;    // 2x1 texels each
    };
    const float ZERO = 0.0f, ONE = 1.0f, HALF = 0.5f;
    auto floats = [](std::initializer_list<float> values) {
        std::vector<unsigned char> bytes(values.size()*sizeof(float));
        memcpy(bytes.data(), values.begin(), bytes.size());
        return bytes;
    };
    const Format FORMATS[] = {
        { "grey", PIXELFORMAT_UNCOMPRESSED_GRAYSCALE, { 0, 128 }, {} },
        { "grey and alpha", PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA, { 9, 0, 9, 255 }, { 9, 0, 9, 254 } },
        { "R5G6B5", PIXELFORMAT_UNCOMPRESSED_R5G6B5, { 1, 2, 3, 4 }, {} },
        { "R8G8B8", PIXELFORMAT_UNCOMPRESSED_R8G8B8, { 1, 2, 3, 4, 5, 6 }, {} },
        { "R5G5B5A1", PIXELFORMAT_UNCOMPRESSED_R5G5B5A1, { 0, 0, 1, 0 }, {} },
        { "R4G4B4A4", PIXELFORMAT_UNCOMPRESSED_R4G4B4A4, { 0xF0, 0x12, 0x0F, 0x34 }, { 0x00, 0x00, 0x07, 0x00 } },
        { "R8G8B8A8", PIXELFORMAT_UNCOMPRESSED_R8G8B8A8, { 1, 2, 3, 0, 1, 2, 3, 255 }, { 1, 2, 3, 0, 1, 2, 3, 1 } },
        { "R32G32B32A32", PIXELFORMAT_UNCOMPRESSED_R32G32B32A32, floats({ HALF, HALF, HALF, ZERO, 2, 2, 2, ONE }),
          floats({ HALF, HALF, HALF, ONE, 2, 2, 2, HALF }) },
    };
    for (const Format &f : FORMATS) {
        for (bool mixed : { false, true }) {
            const std::vector<unsigned char> &data = mixed ? f.mixed : f.clearOrOpaque;
            if (data.empty()) continue;
            const unsigned int id = RenderLoadTexture(data.data(), 2, 1, f.format, 1);
            ASSERT_NE(id, 0u) << f.name;
            EXPECT_EQ(RenderTextureSamplesClearOrOpaque(id), !mixed) << f.name << (mixed ? " (mixed)" : "");
            RenderUnloadTexture(id);
            EXPECT_FALSE(RenderTextureSamplesClearOrOpaque(id)) << f.name << " after unloading";
        }
    }

    // Mipmaps are sampled between levels, so a mipmapped texture qualifies only under nearest
    // filtering, and only when every level does
    const unsigned char levels[] = { 1, 2, 3, 255, 1, 2, 3, 0, 1, 2, 3, 255 };         // 2x1, then 1x1
    const unsigned char badLevel[] = { 1, 2, 3, 255, 1, 2, 3, 0, 1, 2, 3, 100 };
    const unsigned int mipmapped = RenderLoadTexture(levels, 2, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8, 2);
    const unsigned int badMipmap = RenderLoadTexture(badLevel, 2, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8, 2);
    EXPECT_FALSE(RenderTextureSamplesClearOrOpaque(mipmapped));
    RenderSetTextureFilterLinear(mipmapped, false);
    RenderSetTextureFilterLinear(badMipmap, false);
    EXPECT_TRUE(RenderTextureSamplesClearOrOpaque(mipmapped));
    EXPECT_FALSE(RenderTextureSamplesClearOrOpaque(badMipmap));
    RenderUnloadTexture(mipmapped);
    RenderUnloadTexture(badMipmap);

    EXPECT_FALSE(RenderTextureSamplesClearOrOpaque(RenderWhiteTextureId()));
    EXPECT_FALSE(RenderTextureSamplesClearOrOpaque(0));
}

} // namespace
