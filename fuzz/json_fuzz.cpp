// The JSON parser behind JSON.parse, on arbitrary text, with and without a nesting limit. Each
// call runs under mrb_protect_error: a parse error raises, which is the expected answer to bad text.

#include "stdlib/json.h"

#include <mruby.h>
#include <mruby/error.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>

static mrb_state *mrb;

namespace {

struct Input {
    const uint8_t *data;
    size_t size;
    bool symbolize;
    mrb_int nesting;
};

} // namespace

static mrb_value Parse(mrb_state *state, void *userdata)
{
    const Input *input = (const Input *)userdata;
    return parse_json(state, (const char *)input->data, input->size, input->symbolize, input->nesting);
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The parser's error classes, as the JSON library defines them.
    mrb = mrb_open();
    struct RClass *json = mrb_define_module(mrb, "JSON");
    struct RClass *error = mrb_define_class_under(mrb, json, "JSONError", mrb->eStandardError_class);
    mrb_define_class_under(mrb, json, "ParserError", error);
    mrb_define_class_under(mrb, json, "NestingError", mrb_class_get_under(mrb, json, "ParserError"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const int arena = mrb_gc_arena_save(mrb);
    for (mrb_int nesting : { JSON_DEFAULT_MAX_NESTING, (mrb_int)0 }) {
        Input input = { data, size, size > 0 && (data[0] & 1), nesting };
        mrb_bool failed = FALSE;
        mrb_protect_error(mrb, Parse, &input, &failed);
        mrb->exc = nullptr;
        mrb_gc_arena_restore(mrb, arena);
    }
    return 0;
}
