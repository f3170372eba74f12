// The gamepad state read once per frame from the platform's readings: slots, names, buttons
// pressed once, the last button held, the triggers as buttons, the dead zone and unplugging.
// (What SDL's controller layer reports for a real pad is the virtual-pad test's.)

#include "null_window.h"

#include <cstring>

namespace {

// The button and axis indices these tests pass to the gamepad queries; only the ones used here are
// named.
enum {
    BUTTON_LEFT_FACE_UP = 1, BUTTON_RIGHT_FACE_DOWN = 7, BUTTON_LEFT_TRIGGER_2 = 10,
    BUTTON_RIGHT_TRIGGER_2 = 12, BUTTON_MIDDLE = 14,
};
enum { AXIS_LEFT_X = 0, AXIS_LEFT_Y = 1, AXIS_LEFT_TRIGGER = 4, AXIS_RIGHT_TRIGGER = 5 };

// Each test edits the one reading `pad` and hands it to NullSetGamepad for a slot; the game side
// sees a change only after the next Frame's poll.
class Gamepads : public NullWindow {
protected:
    // Zero-initialised, so every button starts up and every axis at 0.
    PlatformGamepadReading pad = {};

    void SetUp() override
    {
        NullWindow::SetUp();
        pad.name = "Null Pad";
        pad.lastButton = -1;
        // Triggers at rest read -1, the bottom of their range, rather than the zeroed 0.
        pad.axes[AXIS_LEFT_TRIGGER] = pad.axes[AXIS_RIGHT_TRIGGER] = -1.0f;    // at rest
    }

    void TearDown() override
    {
        // The platform's readings outlive the window, as the reopen test shows, so every slot is
        // unplugged here or a pad would leak into the next test.
        for (int slot = 0; slot < PLATFORM_MAX_GAMEPADS; slot++) NullSetGamepad(slot, nullptr);
        NullWindow::TearDown();
    }

    // Only one button is set per call; lastButton follows it, and -1 on release matches what
    // GetGamepadButtonPressed answers when nothing is held.
    void Hold(int button, bool down)
    {
        pad.buttons[button] = down ? 1 : 0;
        pad.lastButton = down ? button : -1;
        NullSetGamepad(0, &pad);
    }
};

TEST_F(Gamepads, APluggedPadIsSeenFromTheNextFrameInItsSlot)
{
    Frame();
    EXPECT_FALSE(IsGamepadAvailable(0));
    EXPECT_EQ(GetGamepadName(0), nullptr);
    EXPECT_EQ(GetGamepadAxisCount(0), 0);

    // Plugging a pad is not seen at once: availability stays false until the next Frame polls.
    NullSetGamepad(2, &pad);
    EXPECT_FALSE(IsGamepadAvailable(2));
    Frame();
    // Slots out of range and slots with no pad both read as unavailable.
    for (int slot : { -1, 0, 1, 3, 4 }) EXPECT_FALSE(IsGamepadAvailable(slot)) << slot;
    ASSERT_TRUE(IsGamepadAvailable(2));
    EXPECT_STREQ(GetGamepadName(2), "Null Pad");
    EXPECT_EQ(GetGamepadAxisCount(0), 6);       // the slot is not consulted

    // Unplugging also waits for a frame, after which the name is null again.
    NullSetGamepad(2, nullptr);
    Frame();
    EXPECT_FALSE(IsGamepadAvailable(2));
    EXPECT_EQ(GetGamepadName(2), nullptr);
}

TEST_F(Gamepads, AHeldButtonIsPressedInTheFirstFrameOnlyAndReleasedOnce)
{
    NullSetGamepad(0, &pad);
    Frame();
    EXPECT_TRUE(IsGamepadButtonUp(0, BUTTON_RIGHT_FACE_DOWN));
    EXPECT_EQ(GetGamepadButtonPressed(), -1);

    // Pressed is true only in the first frame the reading shows the button down; Down is true in
    // both frames.
    Hold(BUTTON_RIGHT_FACE_DOWN, true);
    Frame();
    EXPECT_TRUE(IsGamepadButtonPressed(0, BUTTON_RIGHT_FACE_DOWN));
    EXPECT_TRUE(IsGamepadButtonDown(0, BUTTON_RIGHT_FACE_DOWN));
    EXPECT_EQ(GetGamepadButtonPressed(), BUTTON_RIGHT_FACE_DOWN);
    Frame();
    EXPECT_FALSE(IsGamepadButtonPressed(0, BUTTON_RIGHT_FACE_DOWN));
    EXPECT_TRUE(IsGamepadButtonDown(0, BUTTON_RIGHT_FACE_DOWN));
    EXPECT_EQ(GetGamepadButtonPressed(), BUTTON_RIGHT_FACE_DOWN);  // held: still the last one

    Hold(BUTTON_RIGHT_FACE_DOWN, false);
    Frame();
    EXPECT_TRUE(IsGamepadButtonReleased(0, BUTTON_RIGHT_FACE_DOWN));
    EXPECT_TRUE(IsGamepadButtonUp(0, BUTTON_RIGHT_FACE_DOWN));
    EXPECT_EQ(GetGamepadButtonPressed(), -1);
    Frame();
    EXPECT_FALSE(IsGamepadButtonReleased(0, BUTTON_RIGHT_FACE_DOWN));

    // An out-of-range button reads neither down nor up, so Up is not simply the negation of Down.
    for (int button : { -1, 32, 1000 }) {
        EXPECT_FALSE(IsGamepadButtonDown(0, button)) << button;
        EXPECT_FALSE(IsGamepadButtonUp(0, button)) << button;
    }
    EXPECT_FALSE(IsGamepadButtonUp(1, BUTTON_MIDDLE));     // an empty slot: neither
}

TEST_F(Gamepads, TriggersPastATenthHoldTheirButtons)
{
    struct Case { float axis; bool down; };
    // The trigger threshold is strictly above 0.1: 0.1 leaves the button up, 0.11 holds it; -1 and
    // 1 lie outside the dead zone and read back unchanged.
    const Case cases[] = { { -1.0f, false }, { 0.0f, false }, { 0.1f, false }, { 0.11f, true }, { 1.0f, true } };
    for (const Case &c : cases) {
        pad.axes[AXIS_LEFT_TRIGGER] = c.axis;
        pad.axes[AXIS_RIGHT_TRIGGER] = c.axis;
        NullSetGamepad(0, &pad);
        Frame();
        EXPECT_EQ(IsGamepadButtonDown(0, BUTTON_LEFT_TRIGGER_2), c.down) << c.axis;
        EXPECT_EQ(IsGamepadButtonDown(0, BUTTON_RIGHT_TRIGGER_2), c.down) << c.axis;
        EXPECT_FLOAT_EQ(GetGamepadAxisMovement(0, AXIS_LEFT_TRIGGER), c.axis > -0.1f && c.axis <= 0.1f ? 0.0f : c.axis)
            << c.axis << ": the dead zone holds for triggers too";
    }
}

TEST_F(Gamepads, AxesWithinTheDeadZoneReadZero)
{
    struct Case { float value, read; };
    // Magnitudes up to 0.1 read 0; 0.11 passes through. The Y axis gets the negated value, so a
    // stored -0.1 reads 0 and the negative side is checked in the same pass.
    const Case cases[] = {
        { 0.0f, 0.0f }, { 0.05f, 0.0f }, { -0.1f, 0.0f }, { 0.1f, 0.0f },
        { 0.11f, 0.11f }, { -0.5f, -0.5f }, { 1.0f, 1.0f }, { -1.0f, -1.0f },
    };
    for (const Case &c : cases) {
        pad.axes[AXIS_LEFT_X] = c.value;
        pad.axes[AXIS_LEFT_Y] = -c.value;
        NullSetGamepad(0, &pad);
        Frame();
        EXPECT_FLOAT_EQ(GetGamepadAxisMovement(0, AXIS_LEFT_X), c.read) << c.value;
        EXPECT_FLOAT_EQ(GetGamepadAxisMovement(0, AXIS_LEFT_Y), -c.read) << c.value;
    }
    // Axis indices out of range, and any axis of an empty slot, read 0.
    for (int axis : { -1, 8, 100 }) EXPECT_EQ(GetGamepadAxisMovement(0, axis), 0.0f) << axis;
    EXPECT_EQ(GetGamepadAxisMovement(1, AXIS_LEFT_X), 0.0f);
}

TEST_F(Gamepads, AReopenedWindowFindsThePadsStillPluggedIn)
{
    // Reopen drops the window's gamepad state but not the platform's reading, so the held button
    // comes back as newly pressed.
    Hold(BUTTON_LEFT_FACE_UP, true);
    Frame();
    EXPECT_TRUE(IsGamepadButtonDown(0, BUTTON_LEFT_FACE_UP));
    Reopen();
    EXPECT_FALSE(IsGamepadAvailable(0));        // forgotten with the old window
    Frame();
    EXPECT_TRUE(IsGamepadAvailable(0));
    EXPECT_TRUE(IsGamepadButtonPressed(0, BUTTON_LEFT_FACE_UP));   // new to this window
}

TEST_F(Gamepads, WithoutAWindowNoPadIsRead)
{
    // With no window, availability is false and SetGamepadMappings answers 0; the window is opened
    // again at the end so TearDown has one to close.
    NullSetGamepad(0, &pad);
    CloseWindow();
    EXPECT_FALSE(IsGamepadAvailable(0));
    EXPECT_EQ(SetGamepadMappings("030000005e0400008e02000014010000,X360,a:b0,"), 0);
    InitWindow(WIDTH, HEIGHT, "null window");
}

} // namespace
