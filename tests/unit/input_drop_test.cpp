// Files dropped onto a real window: SDL_DROPFILE events go through the engine's event pump at
// the end of a frame, and get_dropped_files hands them to a script once.

#include "engine.h"
#include "bindings/registration.hpp"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <mruby.h>
#include <mruby/compile.h>
#include <mruby/string.h>

#include <string>

namespace {

// Each test opens a real 160x90 window and a fresh mruby state with the bindings registered, and
// closes both in reverse order afterwards.
class DroppedFiles : public ::testing::Test {
protected:
    mrb_state *mrb = nullptr;

    void SetUp() override
    {
        // Events can only be pushed and pumped once the window exists; the assert stops the test
        // if it could not be created.
        InitWindow(160, 90, "zandor drop test");
        ASSERT_TRUE(IsWindowReady());
        mrb = mrb_open();
        register_binding_layer(mrb);
    }

    void TearDown() override
    {
        mrb_close(mrb);
        CloseWindow();
    }

    // file defaults to nullptr for DROPBEGIN and DROPCOMPLETE, which carry no path.
    static void Push(Uint32 type, const char *file = nullptr)
    {
        SDL_Event event = {};
        event.type = type;
        event.drop.file = file ? SDL_strdup(file) : nullptr;   // the pump frees it, as for SDL's own
        event.drop.windowID = 0;
        // SDL_PushEvent returns 1 when the event was queued; anything else fails the test with
        // SDL's error.
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }

    // Pushed events wait in SDL's queue until the frame ends, so every test calls Frame before it
    // asks the script.
    static void Frame()
    {
        BeginDrawing();
        EndDrawing();
    }

    // The script's answer to `code`, inspected
    std::string Run(const char *code)
    {
        mrb_value result = mrb_load_string(mrb, code);
        // When the code raises, the exception is turned into text and cleared from mrb->exc, so
        // the next Run starts clean.
        if (mrb->exc) {
            mrb_value message = mrb_inspect(mrb, mrb_obj_value(mrb->exc));
            mrb->exc = nullptr;
            return "raised " + std::string(RSTRING_PTR(message), RSTRING_LEN(message));
        }
        mrb_value text = mrb_inspect(mrb, result);
        return std::string(RSTRING_PTR(text), RSTRING_LEN(text));
    }
};

TEST_F(DroppedFiles, TwoFilesAreReturnedOnceThenTheListIsEmpty)
{
    Push(SDL_DROPFILE, "/tmp/one.png");
    Push(SDL_DROPFILE, "/tmp/two words.wav");
    Frame();
    // The first get_dropped_files empties the list, so files_dropped? turns false and the second
    // call gets []; the space in the second path arrives intact.
    EXPECT_EQ(Run("[files_dropped?, get_dropped_files, files_dropped?, get_dropped_files]"),
              "[true, [\"/tmp/one.png\", \"/tmp/two words.wav\"], false, []]");
}

TEST_F(DroppedFiles, ALaterDropReplacesAnUnreadOne)
{
    Push(SDL_DROPBEGIN);
    Push(SDL_DROPFILE, "/tmp/first");
    Push(SDL_DROPCOMPLETE);
    Frame();
    Frame();
    EXPECT_EQ(Run("files_dropped?"), "true");       // kept across frames until read

    Push(SDL_DROPBEGIN);
    Push(SDL_DROPFILE, "/tmp/second");
    Push(SDL_DROPFILE, "/tmp/third");
    Push(SDL_DROPCOMPLETE);
    Frame();
    // Only the second drop's two paths come back; the unread /tmp/first has been replaced.
    EXPECT_EQ(Run("get_dropped_files"), "[\"/tmp/second\", \"/tmp/third\"]");
    EXPECT_EQ(Run("get_dropped_files(1)"), "raised wrong number of arguments (given 1, expected 0) (ArgumentError)");
}

TEST_F(DroppedFiles, PathsLongerThanAnyFixedBufferArriveWhole)
{
    // The path is 5 + 5000 + 9 = 5014 characters long.
    const std::string path = "/tmp/" + std::string(5000, 'd') + "/file.png";
    Push(SDL_DROPFILE, path.c_str());
    Frame();
    // p[0][-9, 9] takes the last nine characters, which are /file.png only if nothing was cut from
    // the end.
    EXPECT_EQ(Run("p = get_dropped_files; [p.size, p[0].size, p[0][-9, 9]]"),
              "[1, " + std::to_string(path.size()) + ", \"/file.png\"]");
}

} // namespace
