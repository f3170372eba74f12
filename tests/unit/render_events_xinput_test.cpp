// The platform's event pump with real X input: xdotool types and clicks into the window, and
// the engine must see it after the next EndDrawing (the exit key as a close request, keys and
// text, mouse motion and buttons).

#include <gtest/gtest.h>

#include "engine.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

namespace {

// Unique per process: tests may run side by side on one X server
const std::string kTitle = "zandor-events-test-" + std::to_string(getpid());

// Runs xdotool on our window: focus it, then `actions`.
bool Xdotool(const std::string &actions)
{
    std::string command = "xdotool search --sync --name '^" + kTitle +
                          "$' windowfocus --sync " + actions + " >/dev/null 2>&1";
    return system(command.c_str()) == 0;
}

class Events : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (system("command -v xdotool >/dev/null 2>&1") != 0) GTEST_SKIP() << "xdotool is not installed";
        SetTraceLogLevel(LOG_WARNING);
        InitWindow(320, 240, kTitle.c_str());
        ASSERT_TRUE(IsWindowReady());
        Frame();
        Frame();
    }

    void TearDown() override
    {
        if (IsWindowReady()) CloseWindow();
    }

    static void Frame()
    {
        BeginDrawing();
        ClearBackground(Color{ 0, 0, 0, 255 });
        EndDrawing();
    }

    // Runs frames until `seen` answers true or about ten seconds pass (a loaded machine
    // may be slow to deliver the events).
    template <class Check>
    static bool FramesUntil(Check seen)
    {
        for (int i = 0; i < 600; i++) {
            Frame();
            if (seen()) return true;
            WaitTime(0.016);
        }
        return false;
    }

    static void WaitTime(double seconds)
    {
        double end = GetTime() + seconds;
        while (GetTime() < end) {}
    }
};

TEST_F(Events, ExitKeyMakesWindowShouldCloseTrueOnce)
{
    EXPECT_FALSE(WindowShouldClose());
    ASSERT_TRUE(Xdotool("key Escape"));
    bool closing = false;
    ASSERT_TRUE(FramesUntil([&] { closing = WindowShouldClose(); return closing; }));
    EXPECT_FALSE(WindowShouldClose()) << "the request is cleared as it is reported";
    EXPECT_FALSE(IsKeyDown(KEY_ESCAPE)) << "the exit key is not recorded";
}

TEST_F(Events, KeysAndTextReachTheInputState)
{
    ASSERT_TRUE(Xdotool("keydown space"));
    ASSERT_TRUE(FramesUntil([] { return IsKeyDown(KEY_SPACE); }));
    ASSERT_TRUE(Xdotool("keyup space type b"));
    int character = 0;
    ASSERT_TRUE(FramesUntil([&] { character = GetCharPressed(); return character != 0; }));
    EXPECT_EQ(character, 'b') << "the space's character was dropped with its frame's queue";
    EXPECT_FALSE(IsKeyDown(KEY_SPACE));
}

TEST_F(Events, MouseMotionAndButtonsReachTheInputState)
{
    ASSERT_TRUE(Xdotool("mousemove --window %1 40 30"));
    ASSERT_TRUE(FramesUntil([] { Vector2 p = GetMousePosition(); return p.x == 40.0f && p.y == 30.0f; }));
    ASSERT_TRUE(Xdotool("mousedown 3"));       // X's button 3 is the right button
    ASSERT_TRUE(FramesUntil([] { return IsMouseButtonDown(1); }));
    EXPECT_FALSE(IsMouseButtonDown(0));
    EXPECT_FALSE(IsMouseButtonDown(2));
    ASSERT_TRUE(Xdotool("mouseup 3"));
    ASSERT_TRUE(FramesUntil([] { return !IsMouseButtonDown(1); }));
}

} // namespace
