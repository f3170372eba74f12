// Registration texts: one that raises leaves its exception pending for the start-up to report,
// and the texts after it do not run, so the report names the first broken one.

#include "bindings/binding.hpp"

#include <gtest/gtest.h>
#include <mruby/string.h>
#include <mruby/variable.h>

#include <string>

namespace {

// Returns the empty string when nothing is pending. Otherwise it calls the Ruby message method on
// the pending exception and copies the result.
std::string PendingMessage(mrb_state *mrb)
{
    if (mrb->exc == nullptr) return "";
    mrb_value message = mrb_funcall(mrb, mrb_obj_value(mrb->exc), "message", 0);
    return std::string(RSTRING_PTR(message), RSTRING_LEN(message));
}

// Looks for a top-level constant on Object, which tells the test whether the statement defining it
// ran.
bool Defined(mrb_state *mrb, const char *name)
{
    return mrb_const_defined(mrb, mrb_obj_value(mrb->object_class), mrb_intern_cstr(mrb, name));
}

} // namespace

TEST(RegistrationText, ARaisingTextStaysPendingAndLaterTextsAreSkipped)
{
    struct Case { const char *what; const char *text; const char *message; };
    const Case cases[] = {
        { "raise", "BEFORE_FAULT = 1\nraise 'broken text'\n", "broken text" },
        { "undefined name", "BEFORE_FAULT = 1\nno_such_method_here\n", "no_such_method_here" },
    };
    for (const Case &c : cases) {
        // Each case gets a fresh interpreter, so no pending exception or constant carries over
        // from the case before.
        mrb_state *mrb = mrb_open();
        ASSERT_NE(mrb, nullptr);
        load_registration_text(mrb, "FIRST_TEXT = 1\n", "first.rb");
        EXPECT_EQ(mrb->exc, nullptr) << c.what;
        load_registration_text(mrb, c.text, "broken.rb");
        ASSERT_NE(mrb->exc, nullptr) << c.what << ": the exception must stay pending";
        EXPECT_NE(PendingMessage(mrb).find(c.message), std::string::npos) << c.what << ": " << PendingMessage(mrb);
        // The pending exception's identity is kept so the test can check that the later load
        // neither replaces nor clears it.
        struct RObject *first = mrb->exc;
        load_registration_text(mrb, "AFTER_FAULT = 1\n", "after.rb");
        EXPECT_EQ(mrb->exc, first) << c.what << ": the first report is kept";
        // The pending exception is cleared by hand before the constant checks and mrb_close.
        mrb->exc = nullptr;
        EXPECT_TRUE(Defined(mrb, "FIRST_TEXT")) << c.what;
        // BEFORE_FAULT comes before the failing statement in the same text, so a text's statements
        // up to the fault still take effect.
        EXPECT_TRUE(Defined(mrb, "BEFORE_FAULT")) << c.what;
        EXPECT_FALSE(Defined(mrb, "AFTER_FAULT")) << c.what << ": a text after the fault ran";
        mrb_close(mrb);
    }
}
