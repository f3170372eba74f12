// The keyboard and mouse state as the event pump feeds it, frame by frame: each frame's poll
// delivers the events queued on the null platform.

#include "null_window.h"

#include <string>
#include <vector>

// Each Frame delivers the events queued on the null platform in one poll; the queries then read
// the state that poll left.
class InputState : public NullWindow {};

TEST_F(InputState, PressedAndReleasedLastOnePollEach)
{
    Frame({ Key(KEY_SPACE, true) });
    EXPECT_TRUE(IsKeyPressed(KEY_SPACE));
    EXPECT_TRUE(IsKeyDown(KEY_SPACE));

    Frame();
    EXPECT_FALSE(IsKeyPressed(KEY_SPACE));
    EXPECT_TRUE(IsKeyDown(KEY_SPACE));

    Frame({ Key(KEY_SPACE, false) });
    EXPECT_TRUE(IsKeyReleased(KEY_SPACE));
    EXPECT_TRUE(IsKeyUp(KEY_SPACE));

    Frame();
    EXPECT_FALSE(IsKeyReleased(KEY_SPACE));
}

// What each query answers in the polls after the events of the first one
struct TapCase {
    const char *name;
    // Each inner vector is one poll's events in order, true for down and false for up.
    std::vector<std::vector<bool>> polls;       // the key's events (down or up), poll by poll
    std::vector<const char *> answers;          // per poll: "P" pressed, "D" down, "R" released
};

// Letters appear in the fixed order P, D, R, so "PDR" means all three queries were true.
static std::string Answers(bool pressed, bool down, bool released)
{
    return std::string(pressed ? "P" : "") + (down ? "D" : "") + (released ? "R" : "");
}

TEST_F(InputState, TapsWithinOnePollReadPressedThenReleasedNeverDown)
{
    const TapCase cases[] = {
        { "tap", { { true, false }, {}, {} }, { "P", "R", "" } },
        { "tap, then held from the next poll", { { true, false }, { true }, {} }, { "P", "PDR", "D" } },
        { "two taps in one poll", { { true, false, true, false }, {}, {} }, { "P", "R", "" } },
        { "tap ending down is a press", { { true, false, true }, {} }, { "PD", "D" } },
        { "held, then up, down, up in one poll", { { true }, { false, true, false }, {} }, { "PD", "R", "" } },
        { "held, released and pressed again in one poll", { { true }, { false, true }, {} }, { "PD", "D", "D" } },
        { "press and release in separate polls", { { true }, { false }, {} }, { "PD", "R", "" } },
    };
    for (const TapCase &c : cases) {
        // Every case runs twice, once on the space key and once on mouse button 0, each after
        // Reopen so that it starts from fresh state.
        for (int device = 0; device < 2; device++) {
            Reopen();
            // In the case held from the next poll, that poll reads "PDR": the new press gives P
            // and D, and the tap from the poll before has its release reported one poll late.
            for (size_t i = 0; i < c.polls.size(); i++) {
                std::vector<PlatformEvent> events;
                for (bool down : c.polls[i]) events.push_back(device == 0 ? Key(KEY_SPACE, down) : Button(0, down));
                Frame(events);
                std::string got = device == 0
                    ? Answers(IsKeyPressed(KEY_SPACE), IsKeyDown(KEY_SPACE), IsKeyReleased(KEY_SPACE))
                    : Answers(IsMouseButtonPressed(0), IsMouseButtonDown(0),
                              IsMouseButtonReleased(0));
                EXPECT_EQ(got, c.answers[i]) << c.name << (device == 0 ? " (key)" : " (button)") << ", poll " << i;
                bool down = device == 0 ? IsKeyDown(KEY_SPACE) : IsMouseButtonDown(0);
                bool up = device == 0 ? IsKeyUp(KEY_SPACE) : IsMouseButtonUp(0);
                // For a valid key or button, Down and Up are always opposites.
                EXPECT_NE(down, up) << c.name;
            }
        }
    }
}

TEST_F(InputState, TapWithinOnePollAlsoReachesTheQueueOnce)
{
    // A press and release within one poll still queues the key exactly once.
    Frame({ Key(65, true), Key(65, false) });
    EXPECT_TRUE(IsKeyPressed(65));
    EXPECT_EQ(GetKeyPressed(), 65);
    EXPECT_EQ(GetKeyPressed(), 0);
}

TEST_F(InputState, KeyQueueKeepsOrderHoldsSixteenAndEmptiesEachPoll)
{
    std::vector<PlatformEvent> presses;
    // Twenty presses arrive in one poll; the queue keeps the first sixteen in order and drops the
    // last four.
    for (int key = 65; key < 65 + 20; key++) presses.push_back(Key(key, true));
    Frame(presses);
    for (int key = 65; key < 65 + 16; key++) EXPECT_EQ(GetKeyPressed(), key);
    EXPECT_EQ(GetKeyPressed(), 0);

    // A key and a character left unread are gone after the next poll.
    Frame({ Key(KEY_SPACE, true), Text("\u263A") });
    Frame();
    EXPECT_EQ(GetKeyPressed(), 0);
    EXPECT_EQ(GetCharPressed(), 0);
}

TEST_F(InputState, RepeatsSetStateButAreNotQueuedTwice)
{
    // A second down for a key already held is a repeat: the state stays down and the queue gets
    // the key only once.
    Frame({ Key(KEY_SPACE, true), Key(KEY_SPACE, true) });
    EXPECT_EQ(GetKeyPressed(), KEY_SPACE);
    EXPECT_EQ(GetKeyPressed(), 0);
}

TEST_F(InputState, ExitKeyPressAsksToCloseAndIsNotRecorded)
{
    // Escape is the default exit key: the request is answered once, and the key is neither stored
    // nor queued.
    Frame({ Key(KEY_ESCAPE, true) });
    EXPECT_TRUE(WindowShouldClose());
    EXPECT_FALSE(WindowShouldClose());          // once per request
    EXPECT_FALSE(IsKeyDown(KEY_ESCAPE));
    EXPECT_EQ(GetKeyPressed(), 0);

    // Once another exit key is set, Escape is recorded like any other key.
    SetExitKey(81);     // Q
    Frame({ Key(KEY_ESCAPE, true) });
    EXPECT_FALSE(WindowShouldClose());
    EXPECT_TRUE(IsKeyPressed(KEY_ESCAPE));
    Frame({ Key(81, true) });
    EXPECT_TRUE(WindowShouldClose());

    // With KEY_NULL as the exit key, no key event closes the window.
    SetExitKey(KEY_NULL);
    Frame({ Key(KEY_NULL, true) });             // a key the platform does not know
    EXPECT_FALSE(WindowShouldClose());
    SetExitKey(KEY_ESCAPE);
}

TEST_F(InputState, KeysOutsideTheTableAnswerFalse)
{
    // Codes outside the key table, 0 among them, answer false to every query.
    for (int key : { -1, 0, 512, 100000 }) {
        EXPECT_FALSE(IsKeyDown(key)) << key;
        EXPECT_FALSE(IsKeyPressed(key)) << key;
        EXPECT_FALSE(IsKeyUp(key)) << key;     // neither down nor up: not a key
    }
    // Key -1 is queued as it came, though it has no state to store.
    Frame({ Key(-1, true) });      // an unknown key is queued, not stored
    EXPECT_EQ(GetKeyPressed(), -1);
}

TEST_F(InputState, MouseButtonPressedForExactlyOnePoll)
{
    Frame({ Button(0, true) });
    EXPECT_TRUE(IsMouseButtonPressed(0));
    Frame();
    EXPECT_FALSE(IsMouseButtonPressed(0));
    EXPECT_TRUE(IsMouseButtonDown(0));
    Frame({ Button(0, false) });
    EXPECT_TRUE(IsMouseButtonReleased(0));
    // Buttons -1, 3 and 7 are outside the table and read neither down nor up.
    for (int button : { -1, 3, 7 }) {
        EXPECT_FALSE(IsMouseButtonDown(button));
        EXPECT_FALSE(IsMouseButtonUp(button));
    }
}

TEST_F(InputState, MousePositionAppliesOffsetThenScale)
{
    // The offset is added before the scale: (100 + 10) * 2 = 220 and (50 + 20) * 2 = 140.
    Frame({ Motion(100, 50) });
    SetMouseOffset(10, 20);
    SetMouseScale(2.0f, 2.0f);
    Vector2 position = GetMousePosition();
    EXPECT_FLOAT_EQ(position.x, 220.0f);
    EXPECT_FLOAT_EQ(position.y, 140.0f);
    EXPECT_EQ(GetMouseX(), 220);
    EXPECT_EQ(GetMouseY(), 140);
}

TEST_F(InputState, WheelIsReportedOnePollLateAndTheLastEventWins)
{
    // Within a poll the last wheel event replaces the earlier ones, so -2 is reported, not -1; it
    // shows only at the next poll and is cleared at the poll after that.
    Frame({ Wheel(1.0f), Wheel(-2.0f) });
    EXPECT_EQ(GetMouseWheelMove(), 0.0f);
    Frame();
    EXPECT_EQ(GetMouseWheelMove(), -2.0f);
    Frame();
    EXPECT_EQ(GetMouseWheelMove(), 0.0f);
}
