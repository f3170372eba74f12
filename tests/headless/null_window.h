// A window on the null platform for tests: opened before each test and closed after, with
// helpers that build the platform's events and run frames.
#pragma once

#include "engine.h"
#include "platform/null/null_platform.h"

#include <gtest/gtest.h>

#include <vector>

class NullWindow : public ::testing::Test {
protected:
    static constexpr int WIDTH = 320, HEIGHT = 240;
    static constexpr double FRAME_WORK = 0.016;

    void SetUp() override
    {
        SetTraceLogLevel(LOG_WARNING);
        InitWindow(WIDTH, HEIGHT, "null window");
        ASSERT_TRUE(IsWindowReady());
    }

    void TearDown() override
    {
        SetTargetFPS(0);
        CloseWindow();
        SetTraceLogLevel(LOG_INFO);
    }

    // A new window: the input state starts afresh
    static void Reopen()
    {
        CloseWindow();
        InitWindow(WIDTH, HEIGHT, "null window");
    }

    // One frame taking `work` seconds of clock time between BeginDrawing and EndDrawing: the
    // events are queued, then delivered by the poll at the end of EndDrawing
    static void Frame(const std::vector<PlatformEvent> &events = {}, double work = FRAME_WORK)
    {
        for (const PlatformEvent &event : events) NullPushEvent(event);
        BeginDrawing();
        NullAdvanceTime(work);
        EndDrawing();
    }

    static PlatformEvent Key(int key, bool down)
    {
        return { .type = PLATFORM_EVENT_KEY, .key = key, .down = down };
    }
    static PlatformEvent Button(int button, bool down)
    {
        return { .type = PLATFORM_EVENT_MOUSE_BUTTON, .button = button, .down = down };
    }
    static PlatformEvent Motion(float x, float y, float dx = 0.0f, float dy = 0.0f)
    {
        return { .type = PLATFORM_EVENT_MOUSE_MOTION, .x = x, .y = y, .dx = dx, .dy = dy };
    }
    static PlatformEvent Wheel(float steps) { return { .type = PLATFORM_EVENT_MOUSE_WHEEL, .dy = steps }; }
    static PlatformEvent Text(const char *utf8) { return { .type = PLATFORM_EVENT_TEXT, .text = utf8 }; }
    static PlatformEvent Drop(const char *path) { return { .type = PLATFORM_EVENT_DROP_FILE, .text = path }; }
    static PlatformEvent Window(PlatformEventType type) { return { .type = type }; }
    static PlatformEvent Resize(int width, int height)
    {
        return { .type = PLATFORM_EVENT_WINDOW_SIZE, .width = width, .height = height };
    }
};
