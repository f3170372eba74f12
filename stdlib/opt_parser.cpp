// OptParser, a command-line option parser written wholly in Ruby (opt_parser.rb).

#include "stdlib/stdlib.h"
#include "script/loader.h"
#include "stdlib/opt_parser_rb.h"

void
append_stdlib_opt_parser(mrb_state *mrb)
{
  load_registration_text(mrb, opt_parser_rb, "stdlib/opt_parser.rb");
}
