// The keyboard and mouse state as the event pump feeds it, poll by poll.

#include "input/input.h"

#include <gtest/gtest.h>

// SetUp calls InputReset before each test, so keys, buttons, queues and wheel do not carry over.
class InputState : public ::testing::Test {
protected:
    void SetUp() override { InputReset(); }
    // One event poll: previous <- current, then the events.
    template <class Events> void Poll(Events events) { InputBeginPoll(); events(); }
};

TEST_F(InputState, PressedAndReleasedLastOnePollEach)
{
    // Pressed means down in this poll but not in the previous one; the next empty poll copies
    // current into previous, so pressed clears while down stays.
    Poll([] { InputKeyEvent(KEY_SPACE, true); });
    EXPECT_TRUE(IsKeyPressed(KEY_SPACE));
    EXPECT_TRUE(IsKeyDown(KEY_SPACE));

    Poll([] {});
    EXPECT_FALSE(IsKeyPressed(KEY_SPACE));
    EXPECT_TRUE(IsKeyDown(KEY_SPACE));

    Poll([] { InputKeyEvent(KEY_SPACE, false); });
    EXPECT_TRUE(IsKeyReleased(KEY_SPACE));
    EXPECT_TRUE(IsKeyUp(KEY_SPACE));

    Poll([] {});
    EXPECT_FALSE(IsKeyReleased(KEY_SPACE));
}

TEST_F(InputState, PressAndReleaseInOnePollOnlyReachTheQueue)
{
    // Down then up within one poll leaves the key up in both current and previous, so IsKeyPressed
    // is false, yet the press still entered the queue.
    Poll([] { InputKeyEvent(65, true); InputKeyEvent(65, false); });
    EXPECT_FALSE(IsKeyPressed(65));
    EXPECT_EQ(GetKeyPressed(), 65);
    EXPECT_EQ(GetKeyPressed(), 0);
}

TEST_F(InputState, KeyQueueKeepsOrderHoldsSixteenAndEmptiesEachPoll)
{
    // Twenty presses go in but only the first sixteen come out, in press order.
    Poll([] { for (int key = 65; key < 65 + 20; key++) InputKeyEvent(key, true); });
    for (int key = 65; key < 65 + 16; key++) EXPECT_EQ(GetKeyPressed(), key);
    EXPECT_EQ(GetKeyPressed(), 0);

    // Nothing reads these queues before the next poll, and that poll empties both of them.
    Poll([] { InputKeyEvent(KEY_SPACE, true); InputCharEvent(0x263A); });
    Poll([] {});
    EXPECT_EQ(GetKeyPressed(), 0);
    EXPECT_EQ(GetCharPressed(), 0);
}

TEST_F(InputState, RepeatsSetStateButAreNotQueuedTwice)
{
    // A second press while the key is already down keeps it down but does not queue it again.
    Poll([] { InputKeyEvent(KEY_SPACE, true); InputKeyEvent(KEY_SPACE, true); });
    EXPECT_EQ(GetKeyPressed(), KEY_SPACE);
    EXPECT_EQ(GetKeyPressed(), 0);
}

TEST_F(InputState, ExitKeyPressAsksToCloseAndIsNotRecorded)
{
    bool close = false;
    // With the default exit key, ESCAPE returns true to ask for close and reaches neither the key
    // state nor the queue.
    Poll([&] { close = InputKeyEvent(KEY_ESCAPE, true); });
    EXPECT_TRUE(close);
    EXPECT_FALSE(IsKeyDown(KEY_ESCAPE));
    EXPECT_EQ(GetKeyPressed(), 0);

    // Once 81 is the exit key, ESCAPE is recorded like any other key, and only 81 asks to close.
    SetExitKey(81);     // Q
    Poll([&] { close = InputKeyEvent(KEY_ESCAPE, true); });
    EXPECT_FALSE(close);
    EXPECT_TRUE(IsKeyPressed(KEY_ESCAPE));
    Poll([&] { close = InputKeyEvent(81, true); });
    EXPECT_TRUE(close);

    // Setting the exit key to KEY_NULL turns closing off: even a KEY_NULL press returns false.
    SetExitKey(KEY_NULL);
    Poll([&] { close = InputKeyEvent(KEY_NULL, true); });
    EXPECT_FALSE(close);
}

TEST_F(InputState, KeysOutsideTheTableAnswerFalse)
{
    // Each of these keys, 0 included, answers false to every query, so an out-of-table key is
    // neither down nor up.
    for (int key : { -1, 0, 512, 100000 }) {
        EXPECT_FALSE(IsKeyDown(key)) << key;
        EXPECT_FALSE(IsKeyPressed(key)) << key;
        EXPECT_FALSE(IsKeyUp(key)) << key;     // neither down nor up: not a key
    }
    Poll([] { InputKeyEvent(-1, true); });      // an unknown key is queued, not stored
    EXPECT_EQ(GetKeyPressed(), -1);
}

TEST_F(InputState, MouseButtonPressedForExactlyOnePoll)
{
    Poll([] { InputMouseButtonEvent(0, true); });
    EXPECT_TRUE(IsMouseButtonPressed(0));
    Poll([] {});
    EXPECT_FALSE(IsMouseButtonPressed(0));
    EXPECT_TRUE(IsMouseButtonDown(0));
    Poll([] { InputMouseButtonEvent(0, false); });
    EXPECT_TRUE(IsMouseButtonReleased(0));
    // Buttons -1, 3 and 7 answer false to both Down and Up.
    for (int button : { -1, 3, 7 }) {
        EXPECT_FALSE(IsMouseButtonDown(button));
        EXPECT_FALSE(IsMouseButtonUp(button));
    }
}

TEST_F(InputState, MousePositionAppliesOffsetThenScale)
{
    // The raw position is stored and the offset and scale are applied when it is read, so setting
    // them after the move still counts: (100 + 10) * 2 = 220 and (50 + 20) * 2 = 140.
    Poll([] { InputMouseMoveEvent(100, 50); });
    SetMouseOffset(10, 20);
    SetMouseScale(2.0f, 2.0f);
    Vector2 position = GetMousePosition();
    EXPECT_FLOAT_EQ(position.x, 220.0f);
    EXPECT_FLOAT_EQ(position.y, 140.0f);
    // The integer getters return the same transformed position.
    EXPECT_EQ(GetMouseX(), 220);
    EXPECT_EQ(GetMouseY(), 140);
}

TEST_F(InputState, WheelIsReportedOnePollLateAndTheLastEventWins)
{
    // A poll's wheel value shows only after the next InputBeginPoll, and two events in one poll
    // keep the last one, -2, not their sum -1.
    Poll([] { InputMouseWheelEvent(1.0f); InputMouseWheelEvent(-2.0f); });
    EXPECT_EQ(GetMouseWheelMove(), 0.0f);
    Poll([] {});
    EXPECT_EQ(GetMouseWheelMove(), -2.0f);
    // A poll with no wheel event reports 0 again.
    Poll([] {});
    EXPECT_EQ(GetMouseWheelMove(), 0.0f);
}
