// The window's events as the engine takes them from the platform: close requests, focus,
// size, minimising (a minimised window waits for events) and typed text.

#include "null_window.h"

#include <string>
#include <vector>

namespace {

class WindowEvents : public NullWindow {};

TEST_F(WindowEvents, ACloseRequestIsAnsweredOnce)
{
    EXPECT_FALSE(WindowShouldClose());
    Frame({ Window(PLATFORM_EVENT_CLOSE_REQUEST) });
    EXPECT_TRUE(WindowShouldClose());
    EXPECT_FALSE(WindowShouldClose());
}

TEST_F(WindowEvents, LosingTheFocusIsReportedAndLetsGoOfTheMouse)
{
    Frame({ Button(1, true) });
    Frame({ Window(PLATFORM_EVENT_FOCUS_LOST) });
    EXPECT_FALSE(IsWindowFocused());
    EXPECT_TRUE(IsWindowState(FLAG_WINDOW_UNFOCUSED));
    EXPECT_TRUE(IsMouseButtonReleased(1));
    Frame({ Window(PLATFORM_EVENT_FOCUS_GAINED) });
    EXPECT_TRUE(IsWindowFocused());
}

TEST_F(WindowEvents, ASizeEventResizesTheScreenForOneFrame)
{
    EXPECT_EQ(GetScreenWidth(), WIDTH);
    Frame({ Resize(640, 360) });
    EXPECT_EQ(GetScreenWidth(), 640);
    EXPECT_EQ(GetScreenHeight(), 360);
    EXPECT_TRUE(IsWindowResized());
    Frame();
    EXPECT_FALSE(IsWindowResized());
    Frame({ Resize(640, 360) });                // the same size: no change
    EXPECT_FALSE(IsWindowResized());

    SetWindowSize(500, 400);                    // the size follows the window system's event
    EXPECT_EQ(GetScreenWidth(), 640);
    Frame();
    EXPECT_EQ(GetScreenWidth(), 500);
    EXPECT_EQ(GetScreenHeight(), 400);
}

TEST_F(WindowEvents, AMinimisedWindowWaitsForEventsBeforeAnswering)
{
    MinimizeWindow();
    Frame();
    EXPECT_TRUE(IsWindowMinimized());

    NullPushEvent(Window(PLATFORM_EVENT_WINDOW_RESTORED));
    EXPECT_FALSE(WindowShouldClose());          // waited for the restore
    EXPECT_FALSE(IsWindowMinimized());

    Frame({ Window(PLATFORM_EVENT_WINDOW_MINIMIZED) });
    NullPushEvent(Window(PLATFORM_EVENT_CLOSE_REQUEST));
    EXPECT_TRUE(WindowShouldClose());           // a close request ends the wait
    EXPECT_TRUE(IsWindowMinimized());

    SetWindowState(FLAG_WINDOW_ALWAYS_RUN);     // no wait: nothing is queued, and none is needed
    EXPECT_FALSE(WindowShouldClose());
}

TEST_F(WindowEvents, MaximisingFollowsTheWindowSystemAndRestoringClearsBoth)
{
    SetWindowState(FLAG_WINDOW_RESIZABLE);
    MaximizeWindow();
    Frame();
    EXPECT_TRUE(IsWindowMaximized());
    Frame({ Window(PLATFORM_EVENT_WINDOW_MINIMIZED), Window(PLATFORM_EVENT_WINDOW_RESTORED) });
    EXPECT_FALSE(IsWindowMaximized());
    EXPECT_FALSE(IsWindowMinimized());
}

TEST_F(WindowEvents, TheCursorEnteringAndLeavingIsTracked)
{
    Frame({ Window(PLATFORM_EVENT_CURSOR_ENTER) });
    EXPECT_TRUE(IsCursorOnScreen());
    Frame({ Window(PLATFORM_EVENT_CURSOR_LEAVE) });
    EXPECT_FALSE(IsCursorOnScreen());
}

// Typed text reaches the character queue one code point at a time; malformed UTF-8 is skipped
TEST_F(WindowEvents, TypedTextIsDecodedIntoCodePoints)
{
    struct Case { const char *text; std::vector<int> codepoints; };
    const Case cases[] = {
        { "a", { 'a' } },
        { "\xC3\xA9", { 0xE9 } },                               // é
        { "\xE2\x82\xAC", { 0x20AC } },                         // €
        { "\xF0\x9F\x98\x80", { 0x1F600 } },                    // an emoji outside the BMP
        { "x\xC3\xA9y", { 'x', 0xE9, 'y' } },
        { "\xC3" "a", { 'a' } },                                // lead byte without its continuation
        { "\xFF" "b", { 'b' } },                                // never a lead byte
        { "\x80" "c", { 'c' } },                                // a stray continuation
        { "\xE2\x82", {} },                                     // cut short at the end
    };
    for (const Case &c : cases) {
        Frame({ Text(c.text) });
        std::vector<int> got;
        for (int codepoint = GetCharPressed(); codepoint != 0; codepoint = GetCharPressed()) got.push_back(codepoint);
        EXPECT_EQ(got, c.codepoints) << "text of " << std::string(c.text).size() << " bytes";
    }
}

TEST_F(WindowEvents, EventsQueuedBeforeAWindowOpensAreNotDelivered)
{
    CloseWindow();
    NullPushEvent(Key('A', true));
    InitWindow(WIDTH, HEIGHT, "null window");
    Frame();
    EXPECT_FALSE(IsKeyDown('A'));
}

} // namespace
