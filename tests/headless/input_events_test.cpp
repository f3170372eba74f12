// What the input poll does beyond keys and buttons: dropped files, touch emulation, the gesture
// detector fed by the mouse, the disabled cursor's relative motion and F12.

#include "null_window.h"

#include <string>
#include <vector>

namespace {

class InputEvents : public NullWindow {
protected:
    static std::vector<std::string> Dropped()
    {
        int count = -1;
        char **paths = GetDroppedFiles(&count);
        std::vector<std::string> result;
        for (int i = 0; i < count; i++) result.emplace_back(paths[i]);
        return result;
    }
};

TEST_F(InputEvents, EachDropReplacesTheListAndClearingEmptiesIt)
{
    EXPECT_FALSE(IsFileDropped());
    EXPECT_TRUE(Dropped().empty());

    Frame({ Drop("/tmp/a.png"), Drop("/tmp/b.wav") });
    EXPECT_TRUE(IsFileDropped());
    EXPECT_EQ(Dropped(), (std::vector<std::string>{ "/tmp/a.png", "/tmp/b.wav" }));

    Frame();
    EXPECT_EQ(Dropped().size(), 2u);            // kept until cleared or replaced

    Frame({ Drop("/tmp/c.txt") });
    EXPECT_EQ(Dropped(), (std::vector<std::string>{ "/tmp/c.txt" }));

    // A drop announced by its beginning, in the same poll as another: the second one wins
    Frame({ Drop("/tmp/d"), Window(PLATFORM_EVENT_DROP_BEGIN), Drop("/tmp/e") });
    EXPECT_EQ(Dropped(), (std::vector<std::string>{ "/tmp/e" }));

    ClearDroppedFiles();
    EXPECT_FALSE(IsFileDropped());
    int count = -1;
    GetDroppedFiles(&count);
    EXPECT_EQ(count, 0);
}

TEST_F(InputEvents, LongDroppedPathsAreKeptWhole)
{
    const std::string longPath = "/tmp/" + std::string(4000, 'x') + ".png";
    std::vector<PlatformEvent> drops(50, Drop(longPath.c_str()));
    Frame(drops);
    std::vector<std::string> dropped = Dropped();
    ASSERT_EQ(dropped.size(), 50u);
    for (const std::string &path : dropped) EXPECT_EQ(path, longPath);
}

TEST_F(InputEvents, TouchPointZeroIsThePointer)
{
    Frame({ Motion(100, 50, 0, 0) });
    SetMouseOffset(10, 20);
    SetMouseScale(2.0f, 2.0f);
    Vector2 touch = GetTouchPosition(0);
    EXPECT_FLOAT_EQ(touch.x, 220.0f);
    EXPECT_FLOAT_EQ(touch.y, 140.0f);
    EXPECT_EQ(GetTouchX(), 220);
    EXPECT_EQ(GetTouchY(), 140);
    for (int index : { 1, 3, 9, -1, 100 }) {
        Vector2 other = GetTouchPosition(index);
        EXPECT_EQ(other.x, -1.0f);
        EXPECT_EQ(other.y, -1.0f);
    }
    SetMouseOffset(0, 0);
    SetMouseScale(1.0f, 1.0f);
}

TEST_F(InputEvents, MouseFeedsTheGestureDetector)
{
    Frame({ Motion(100, 100, 0, 0) });
    EXPECT_EQ(GetGestureDetected(), 0);
    Frame({ Button(0, true) });
    EXPECT_EQ(GetGestureDetected(), 1);         // tap
    Frame();
    EXPECT_EQ(GetGestureDetected(), 4);         // hold
    Frame({ Motion(300, 100, 200, 0) });
    EXPECT_EQ(GetGestureDetected(), 8);         // drag
    SetGesturesEnabled(1);
    EXPECT_EQ(GetGestureDetected(), 0);
    SetGesturesEnabled(0x3FF);
    Frame({ Button(0, false) });
    EXPECT_NE(GetGestureDetected(), 8);         // a swipe or nothing, never still a drag
    Frame();
    EXPECT_EQ(GetGestureDetected(), 0);

    // A click within one poll never shows as a tap; a right button drives it the same way
    Frame({ Button(0, true), Button(0, false) });
    EXPECT_EQ(GetGestureDetected(), 0);
    Frame({ Button(1, true) });
    EXPECT_EQ(GetGestureDetected(), 2);         // second press, near and soon: double tap
}

TEST_F(InputEvents, DisabledCursorAddsRelativeMotionToTheRawPosition)
{
    Frame({ Motion(100, 100, 0, 0) });
    DisableCursor();
    Frame({ Motion(400, 300, -150, 20), Motion(400, 300, -30, 5) });
    Vector2 position = GetMousePosition();
    EXPECT_FLOAT_EQ(position.x, -80.0f);        // may leave the window
    EXPECT_FLOAT_EQ(position.y, 125.0f);
    EnableCursor();
    Frame({ Motion(10, 20, 5, 5) });
    position = GetMousePosition();
    EXPECT_FLOAT_EQ(position.x, 10.0f);
    EXPECT_FLOAT_EQ(position.y, 20.0f);
}

TEST_F(InputEvents, LosingTheFocusLetsGoOfHeldButtons)
{
    Frame({ Button(0, true), Button(2, true) });
    Frame({ Window(PLATFORM_EVENT_FOCUS_LOST) });
    EXPECT_TRUE(IsMouseButtonReleased(0));
    EXPECT_TRUE(IsMouseButtonReleased(2));
    EXPECT_FALSE(IsMouseButtonReleased(1));
    EXPECT_TRUE(IsMouseButtonUp(0));
}

TEST_F(InputEvents, F12PressesAreNotRecorded)
{
    Frame({ Key(KEY_F12, true) });
    EXPECT_FALSE(IsKeyPressed(KEY_F12));
    EXPECT_FALSE(IsKeyDown(KEY_F12));
    EXPECT_EQ(GetKeyPressed(), 0);

    Frame({ Key(KEY_LEFT_CONTROL, true), Key(KEY_F12, true) });
    EXPECT_TRUE(IsKeyPressed(KEY_LEFT_CONTROL));
    EXPECT_FALSE(IsKeyDown(KEY_F12));
    EXPECT_EQ(GetKeyPressed(), KEY_LEFT_CONTROL);
    EXPECT_EQ(GetKeyPressed(), 0);
}

} // namespace
