// The keyboard held from scripts (engine_host.h), as a console over the game holds it: scripts see
// no key while the host reads every one, the exit key included, and letting go gives the keyboard
// back as it is.

#include "null_window.h"

#include "engine_host.h"

class KeyboardHeld : public NullWindow {
protected:
    void TearDown() override
    {
        SetKeyboardHeld(false);
        NullWindow::TearDown();
    }
};

TEST_F(KeyboardHeld, ScriptsSeeNoKeyWhileTheHostReadsThemAll)
{
    SetKeyboardHeld(true);
    Frame({ Key(KEY_A, true), Text("a"), Key(KEY_ESCAPE, true) });
    EXPECT_FALSE(IsKeyPressed(KEY_A));
    EXPECT_FALSE(IsKeyDown(KEY_A));
    EXPECT_TRUE(IsKeyUp(KEY_A));
    EXPECT_EQ(GetKeyPressed(), 0);
    EXPECT_EQ(GetCharPressed(), 0);
    EXPECT_FALSE(WindowShouldClose()) << "the exit key is the host's while the keyboard is held";

    EXPECT_EQ(GetHeldKeyPressed(), KEY_A);
    EXPECT_EQ(GetHeldKeyPressed(), KEY_ESCAPE);
    EXPECT_EQ(GetHeldKeyPressed(), 0);
    EXPECT_EQ(GetHeldCharPressed(), 'a');
    EXPECT_EQ(GetHeldCharPressed(), 0);

    Frame({ Key(KEY_A, false) });
    EXPECT_FALSE(IsKeyReleased(KEY_A));

    SetKeyboardHeld(false);
    Frame({ Key(KEY_B, true), Text("b") });
    EXPECT_TRUE(IsKeyPressed(KEY_B));
    EXPECT_EQ(GetKeyPressed(), KEY_B);
    EXPECT_EQ(GetCharPressed(), 'b');
    Frame({ Key(KEY_ESCAPE, false), Key(KEY_ESCAPE, true) });
    EXPECT_TRUE(WindowShouldClose());
}
