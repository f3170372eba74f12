// Gamepads through SDL's real game-controller path, with a virtual joystick standing in for a
// pad: slot presence, the button mapping, pressed-once, the last button held, the triggers as
// buttons, the dead zone and disconnection. Each step is one frame of a real window, whose
// EndDrawing polls the pads.

#include "engine.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>

namespace {

// Button ids as the engine reports them, matched to SDL buttons by the cases below: A is 7, B is
// 6, Y is 5, guide is 14.
enum {
    BUTTON_LEFT_FACE_LEFT = 4, BUTTON_RIGHT_FACE_UP = 5, BUTTON_RIGHT_FACE_RIGHT = 6,
    BUTTON_RIGHT_FACE_DOWN = 7, BUTTON_LEFT_TRIGGER_2 = 10, BUTTON_RIGHT_TRIGGER_2 = 12,
    BUTTON_MIDDLE = 14,
};
// Axis ids for GetGamepadAxisMovement; the triggers are 4 and 5.
enum { AXIS_LEFT_X = 0, AXIS_LEFT_Y = 1, AXIS_LEFT_TRIGGER = 4, AXIS_RIGHT_TRIGGER = 5 };

// Each test gets its own joystick subsystem and window. Attach adds a virtual pad, Button and Axis
// change its state, and Poll runs one frame so the engine sees the change.
class VirtualGamepad : public ::testing::Test {
protected:
    // Index SDL returned for the attached virtual device, or -1 when none is attached; Detach
    // checks it before detaching.
    int device = -1;
    SDL_Joystick *joystick = nullptr;

    void SetUp() override
    {
        // Virtual joysticks are attached through this subsystem. An ASSERT failing in SetUp stops
        // the test before its body runs.
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
        // Raising the level to warnings keeps the window's info messages out of the output;
        // TearDown puts LOG_INFO back.
        SetTraceLogLevel(LOG_WARNING);
        InitWindow(160, 90, "zandor gamepad test");
        ASSERT_TRUE(IsWindowReady());
    }

    void TearDown() override
    {
        // Any pad still attached is removed first, so no test leaves a device behind for the next
        // one.
        Detach();
        CloseWindow();
        SetTraceLogLevel(LOG_INFO);
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }

    void Attach()
    {
        SDL_VirtualJoystickDesc desc = {};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        // The pad is declared as a game controller with every standard axis and buttons up to
        // DPAD_RIGHT. Button relies on this layout, because it passes SDL_GameControllerButton
        // values as raw button indexes.
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1;
        desc.name = "Zandor Test Pad";
        device = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(device, 0) << SDL_GetError();
        joystick = SDL_JoystickOpen(device);
        ASSERT_NE(joystick, nullptr) << SDL_GetError();
        // Triggers at rest
        Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, -32768);
        // Both triggers are set to the bottom of the raw range, so every test starts with them
        // released; the engine reports that as -1.0.
        Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -32768);
    }

    void Detach()
    {
        // Each step is guarded, so Detach also works when nothing was attached or when Attach
        // failed halfway.
        if (joystick) SDL_JoystickClose(joystick);
        joystick = nullptr;
        if (device >= 0) SDL_JoystickDetachVirtual(device);
        device = -1;
    }

    void Button(SDL_GameControllerButton button, bool down) { SDL_JoystickSetVirtualButton(joystick, button, down ? 1 : 0); }
    void Axis(SDL_GameControllerAxis axis, Sint16 value) { SDL_JoystickSetVirtualAxis(joystick, axis, value); }
    // One frame: EndDrawing polls the input devices
    void Poll() { BeginDrawing(); EndDrawing(); }
};

// Before any pad exists, slot 0 reports absent and has no name. Buttons are neither up nor down,
// axes read 0, and no button counts as last pressed.
TEST_F(VirtualGamepad, NoPadAnswersNothing)
{
    Poll();
    EXPECT_FALSE(IsGamepadAvailable(0));
    EXPECT_EQ(GetGamepadName(0), nullptr);
    EXPECT_FALSE(IsGamepadButtonUp(0, BUTTON_MIDDLE));
    EXPECT_EQ(GetGamepadAxisMovement(0, AXIS_LEFT_X), 0.0f);
    EXPECT_EQ(GetGamepadButtonPressed(), -1);
    EXPECT_EQ(GetGamepadAxisCount(0), 0);
}

TEST_F(VirtualGamepad, AttachedPadFillsSlotZeroWithItsName)
{
    Attach();
    // The engine's slot table changes only in a poll, so a pad attached since the last frame is
    // not yet visible.
    EXPECT_FALSE(IsGamepadAvailable(0));        // not before a poll has seen it
    Poll();
    EXPECT_TRUE(IsGamepadAvailable(0));
    EXPECT_FALSE(IsGamepadAvailable(1));
    EXPECT_FALSE(IsGamepadAvailable(4));
    ASSERT_NE(GetGamepadName(0), nullptr);
    EXPECT_STREQ(GetGamepadName(0), "Zandor Test Pad");
    EXPECT_EQ(GetGamepadAxisCount(3), 6);       // the argument is not consulted
    EXPECT_TRUE(IsGamepadButtonUp(0, BUTTON_RIGHT_FACE_DOWN));
    // Slot 4 and button 32 are out of range and answer false.
    EXPECT_FALSE(IsGamepadButtonDown(4, 1));
    EXPECT_FALSE(IsGamepadButtonDown(0, 32));
    EXPECT_EQ(GetGamepadButtonPressed(), -1);
}

// A button reads pressed only in the first frame it is down. After that it reads down while held,
// and release is likewise reported for one frame only.
TEST_F(VirtualGamepad, HeldButtonIsPressedInTheFirstPollOnly)
{
    Attach();
    Poll();
    Button(SDL_CONTROLLER_BUTTON_A, true);
    Poll();
    EXPECT_TRUE(IsGamepadButtonPressed(0, BUTTON_RIGHT_FACE_DOWN));
    EXPECT_TRUE(IsGamepadButtonDown(0, BUTTON_RIGHT_FACE_DOWN));
    EXPECT_FALSE(IsGamepadButtonUp(0, BUTTON_RIGHT_FACE_DOWN));
    EXPECT_EQ(GetGamepadButtonPressed(), BUTTON_RIGHT_FACE_DOWN);
    Poll();
    EXPECT_FALSE(IsGamepadButtonPressed(0, BUTTON_RIGHT_FACE_DOWN));
    EXPECT_TRUE(IsGamepadButtonDown(0, BUTTON_RIGHT_FACE_DOWN));
    EXPECT_EQ(GetGamepadButtonPressed(), BUTTON_RIGHT_FACE_DOWN);   // held, not newly pressed
    Button(SDL_CONTROLLER_BUTTON_A, false);
    Poll();
    EXPECT_TRUE(IsGamepadButtonReleased(0, BUTTON_RIGHT_FACE_DOWN));
    EXPECT_TRUE(IsGamepadButtonUp(0, BUTTON_RIGHT_FACE_DOWN));
    EXPECT_EQ(GetGamepadButtonPressed(), -1);
    Poll();
    EXPECT_FALSE(IsGamepadButtonReleased(0, BUTTON_RIGHT_FACE_DOWN));
}

TEST_F(VirtualGamepad, StandardButtonsReachTheirIdsAndTheLastHeldInOrderWins)
{
    Attach();
    struct Case { SDL_GameControllerButton sdl; int button; };
    const Case cases[] = {
        { SDL_CONTROLLER_BUTTON_A, 7 }, { SDL_CONTROLLER_BUTTON_B, 6 }, { SDL_CONTROLLER_BUTTON_X, 8 },
        { SDL_CONTROLLER_BUTTON_Y, 5 }, { SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 9 },
        { SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 11 }, { SDL_CONTROLLER_BUTTON_BACK, 13 },
        { SDL_CONTROLLER_BUTTON_GUIDE, 14 }, { SDL_CONTROLLER_BUTTON_START, 15 },
        { SDL_CONTROLLER_BUTTON_LEFTSTICK, 16 }, { SDL_CONTROLLER_BUTTON_RIGHTSTICK, 17 },
        { SDL_CONTROLLER_BUTTON_DPAD_UP, 1 }, { SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 2 },
        { SDL_CONTROLLER_BUTTON_DPAD_DOWN, 3 }, { SDL_CONTROLLER_BUTTON_DPAD_LEFT, 4 },
    };
    for (const Case &c : cases) {
        Button(c.sdl, true);
        Poll();
        EXPECT_TRUE(IsGamepadButtonDown(0, c.button)) << c.button;
        EXPECT_EQ(GetGamepadButtonPressed(), c.button);
        // Every other id from 0 to 31 is checked, so a mapping that also lit a second button would
        // fail here.
        for (int other = 0; other < 32; other++) {
            if (other == c.button) continue;
            EXPECT_FALSE(IsGamepadButtonDown(0, other)) << c.button << " " << other;
        }
        // The button is released without a poll, so the next case's poll sees this one up and the
        // new one down in the same frame.
        Button(c.sdl, false);
    }

    // Several held: the last in the standard order (A B X Y shoulders back start guide
    // sticks, then the pad up right down left) is reported
    Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    // D-pad left and A are held together. D-pad left comes later in the order, so 4 is reported
    // rather than 7.
    Button(SDL_CONTROLLER_BUTTON_A, true);
    Poll();
    EXPECT_EQ(GetGamepadButtonPressed(), BUTTON_LEFT_FACE_LEFT);
    Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    Button(SDL_CONTROLLER_BUTTON_Y, true);
    // A is still held here, so A, B and Y are down together; Y is last in the order, giving 5.
    Button(SDL_CONTROLLER_BUTTON_B, true);
    Poll();
    EXPECT_EQ(GetGamepadButtonPressed(), BUTTON_RIGHT_FACE_UP);
    Button(SDL_CONTROLLER_BUTTON_GUIDE, true);
    Button(SDL_CONTROLLER_BUTTON_START, true);
    Poll();
    EXPECT_EQ(GetGamepadButtonPressed(), BUTTON_MIDDLE);        // guide comes after start
}

TEST_F(VirtualGamepad, TriggersRestAtMinusOneAndActAsButtonsPastATenth)
{
    Attach();
    Poll();
    // A released trigger reads -1.0, and its button id is not down.
    EXPECT_FLOAT_EQ(GetGamepadAxisMovement(0, AXIS_LEFT_TRIGGER), -1.0f);
    EXPECT_FALSE(IsGamepadButtonDown(0, BUTTON_LEFT_TRIGGER_2));

    // Half way: axis 0.0, below the threshold
    Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 0);
    Poll();
    EXPECT_FALSE(IsGamepadButtonDown(0, BUTTON_LEFT_TRIGGER_2));

    // Past 0.1 on the -1..1 scale (about 55 % of the travel)
    Axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 8000);
    // The right trigger is fully pressed, and the check below expects exactly 1.0 for it.
    Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    Poll();
    EXPECT_TRUE(IsGamepadButtonDown(0, BUTTON_LEFT_TRIGGER_2));
    EXPECT_TRUE(IsGamepadButtonPressed(0, BUTTON_LEFT_TRIGGER_2));
    EXPECT_TRUE(IsGamepadButtonDown(0, BUTTON_RIGHT_TRIGGER_2));
    EXPECT_GT(GetGamepadAxisMovement(0, AXIS_LEFT_TRIGGER), 0.1f);
    EXPECT_FLOAT_EQ(GetGamepadAxisMovement(0, AXIS_RIGHT_TRIGGER), 1.0f);
    EXPECT_EQ(GetGamepadButtonPressed(), -1);                   // triggers are not "last button"
}

// A raw value is scaled to -1..1 and zeroed within the dead zone. For example, 16384/32767 is
// about 0.5 and passes through, while 3000/32767 is about 0.09, under 0.1, so it reads 0.
TEST_F(VirtualGamepad, SticksReadZeroInsideTheDeadZone)
{
    Attach();
    struct Case { Sint16 raw; float expected; };
    const Case cases[] = {
        { 0, 0.0f }, { 3000, 0.0f }, { -3000, 0.0f },         // within 0.1
        { 16384, 0.5f }, { -16384, -0.5f }, { 32767, 1.0f }, { -32768, -1.0f },
    };
    for (const Case &c : cases) {
        Axis(SDL_CONTROLLER_AXIS_LEFTY, c.raw);
        Poll();
        EXPECT_NEAR(GetGamepadAxisMovement(0, AXIS_LEFT_Y), c.expected, 0.001f) << c.raw;
    }
    // Axis ids 6, 8 and -1 are outside the six axes and read 0.
    EXPECT_EQ(GetGamepadAxisMovement(0, 6), 0.0f);
    EXPECT_EQ(GetGamepadAxisMovement(0, 8), 0.0f);
    EXPECT_EQ(GetGamepadAxisMovement(0, -1), 0.0f);
}

// This joystick has an unknown type and made-up vendor and product ids. The engine lists it, but
// it reads no buttons or axes until SetGamepadMappings supplies a mapping.
TEST_F(VirtualGamepad, UnmappedJoystickIsPresentButReadsNothingUntilAMappingArrives)
{
    SDL_VirtualJoystickDesc desc = {};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_UNKNOWN;
    desc.naxes = 2;
    desc.nbuttons = 2;
    desc.vendor_id = 0x1234;
    desc.product_id = 0x5678;
    desc.name = "Zandor Plain Stick";
    device = SDL_JoystickAttachVirtualEx(&desc);
    ASSERT_GE(device, 0) << SDL_GetError();
    joystick = SDL_JoystickOpen(device);
    ASSERT_NE(joystick, nullptr);
    // The rest of the test depends on SDL having no mapping for this joystick, so the test is
    // skipped if SDL has one anyway.
    if (SDL_IsGameController(device)) GTEST_SKIP() << "SDL maps this joystick by itself";

    SDL_JoystickSetVirtualButton(joystick, 0, 1);
    Poll();
    EXPECT_TRUE(IsGamepadAvailable(0));
    EXPECT_STREQ(GetGamepadName(0), "Zandor Plain Stick");
    EXPECT_FALSE(IsGamepadButtonDown(0, BUTTON_RIGHT_FACE_DOWN));
    EXPECT_TRUE(IsGamepadButtonUp(0, BUTTON_RIGHT_FACE_DOWN));
    EXPECT_EQ(GetGamepadAxisMovement(0, AXIS_LEFT_X), 0.0f);
    EXPECT_EQ(GetGamepadAxisCount(0), 6);

    char guid[64];
    // The mapping line starts with the device GUID, so SDL applies it to this joystick. a:b0
    // routes raw button 0, held since above, to A.
    SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(device), guid, sizeof guid);
    std::string mapping = std::string(guid) + ",Zandor Plain Stick,a:b0,b:b1,leftx:a0,lefty:a1,";
    // The comment line is not counted as a mapping; one mapping line gives 1.
    EXPECT_EQ(SetGamepadMappings(("# comment line\n" + mapping + "\n").c_str()), 1);
    Poll();
    // Raw button 0 has been held since before the mapping, but through the mapping it now reads
    // pressed for the first time in this poll.
    EXPECT_TRUE(IsGamepadButtonDown(0, BUTTON_RIGHT_FACE_DOWN));
    EXPECT_TRUE(IsGamepadButtonPressed(0, BUTTON_RIGHT_FACE_DOWN));
    EXPECT_EQ(GetGamepadButtonPressed(), BUTTON_RIGHT_FACE_DOWN);

    // Text that is not a mapping and empty text both give 0.
    EXPECT_EQ(SetGamepadMappings("this is not a mapping"), 0);
    EXPECT_EQ(SetGamepadMappings(""), 0);
}

TEST_F(VirtualGamepad, WithoutAWindowNothingIsReadAndNoMappingIsTaken)
{
    Attach();
    Poll();
    ASSERT_TRUE(IsGamepadAvailable(0));
    // After CloseWindow the engine answers as if no pad were present and accepts no new mapping,
    // even though the virtual pad is still attached.
    CloseWindow();
    EXPECT_FALSE(IsGamepadAvailable(0));
    EXPECT_EQ(GetGamepadAxisCount(0), 0);
    EXPECT_EQ(SetGamepadMappings("03000000deadbeef0000000000000000,Pad,a:b0,platform:Linux,"), 0);
}

TEST_F(VirtualGamepad, DisconnectedPadLeavesTheSlotEmpty)
{
    Attach();
    Button(SDL_CONTROLLER_BUTTON_A, true);
    Poll();
    ASSERT_TRUE(IsGamepadButtonDown(0, BUTTON_RIGHT_FACE_DOWN));
    // The pad goes away while A is held. After one poll the slot is empty and the held button is
    // no longer reported.
    Detach();
    Poll();
    EXPECT_FALSE(IsGamepadAvailable(0));
    EXPECT_FALSE(IsGamepadButtonDown(0, BUTTON_RIGHT_FACE_DOWN));
    EXPECT_FALSE(IsGamepadButtonUp(0, BUTTON_RIGHT_FACE_DOWN));
    EXPECT_EQ(GetGamepadButtonPressed(), -1);
    EXPECT_EQ(GetGamepadAxisCount(0), 0);
    EXPECT_EQ(GetGamepadName(0), nullptr);
}

} // namespace
