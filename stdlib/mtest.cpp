// MTest, a unit-test framework written wholly in Ruby (mtest.rb).

#include "stdlib/stdlib.h"
#include "script/loader.h"
#include "stdlib/mtest_rb.h"

void
append_stdlib_mtest(mrb_state *mrb)
{
  load_registration_text(mrb, mtest_rb, "stdlib/mtest.rb");
}
