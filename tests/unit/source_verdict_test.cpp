// The parser's verdict on a console entry: unfinished (wait for more lines), or ready to run,
// a mistake included (it is reported at once rather than waited on).

#include "script/loader.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(SourceVerdict, AnEntryIsUnfinishedOnlyWhenItsCodeGoesOnPastTheEnd)
{
    struct Case { const char *source; bool incomplete; };
    const Case cases[] = {
        { "1 + 1\n", false },
        { "def twice(n)\n", true },
        { "def twice(n)\n  n * 2\nend\n", false },
        { "3.times do |i|\n", true },
        { "[1,\n", true },
        { "{ a: 1,\n", true },
        { "foo(\n", true },
        { "1 +\n", true },
        { "if ready\n", true },
        { "x = \"one\n", true },
        { "x = 'one\n", true },
        { "%w(a b\n", true },
        { "/abc\n", true },
        { "x = <<TEXT\nline\n", true },
        { "=begin\n", true },
        { "x = \"one\ntwo\"\n", false },
        // Mistakes: nothing after them can make them right
        { "end\n", false },
        { ")\n", false },
        { "x = 1 1\n", false },
        { "x = 1 1\ndef f\n", false },
        { "", false },
    };
    mrb_state *mrb = mrb_open_core(nullptr, nullptr);
    ASSERT_NE(mrb, nullptr);
    for (const Case &c : cases) {
        EXPECT_EQ(source_is_incomplete(mrb, c.source, strlen(c.source)), c.incomplete) << c.source;
        EXPECT_EQ(mrb->exc, nullptr) << c.source << ": the verdict raised";
    }
    mrb_close(mrb);
}
