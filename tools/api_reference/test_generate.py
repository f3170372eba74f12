#!/usr/bin/env python3
"""The reference generator refuses what it cannot document truthfully.

usage: test_generate.py

Each case is one binding file (with a one-line engine header) read by `generate.py --check`: a
registered method whose C function the generator cannot read, or whose declared arity differs
from what it parses, must fail with the file, the method and the function named; the forms the
binding layer uses must pass.
"""

import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
GENERATOR = os.path.join(HERE, "generate.py")

ENGINE_HEADER = """\
void ImageColorTint(Image *image, Color color);
void ImageFlipVertical(Image *image);
"""

MULTI_LINE = """\
static mrb_value
mrb_Vector2_initialize(mrb_state *mrb, mrb_value self)
{{
  mrb_float x, y;
  mrb_get_args(mrb, "{format}", &x, &y);
  if (x > y) {{
    return self;
  }}
  return self;
}}

void
append_models_Vector2(mrb_state *mrb)
{{
  mrb_define_method(mrb, Vector2_class, "initialize", mrb_Vector2_initialize, {arity});{comment}
}}
"""

HANDED_TO_HELPER = """\
static mrb_value mrb_image_colour_tint(mrb_state *mrb, mrb_value self) { return edit_image(mrb, ImageColorTint); }
static mrb_value mrb_image_flip_vertical(mrb_state *mrb, mrb_value self) { return edit_image(mrb, ImageFlipVertical); }

void
append_textures_images(mrb_state *mrb)
{
  struct RClass *k = mrb->kernel_module;
  mrb_define_method(mrb, k, "image_colour_tint",   mrb_image_colour_tint,   MRB_ARGS_REQ(%d));
  mrb_define_method(mrb, k, "image_flip_vertical", mrb_image_flip_vertical, MRB_ARGS_REQ(1));
}
"""

REFORMATTED = """\
static mrb_value mrb_get_time(mrb_state* mrb, mrb_value self)
{
  return float_result(mrb, GetTime());
}

void
append_core_timing(mrb_state *mrb)
{
  struct RClass *k = mrb->kernel_module;
  mrb_define_method(mrb, k, "get_time", mrb_get_time,
                    MRB_ARGS_NONE());
}
"""

ROW_ELSEWHERE = """\
static mrb_value
mrb_get_time(mrb_state *mrb, mrb_value self)
{
  return float_result(mrb, GetTime());
}

void
append_core_timing(mrb_state *mrb)
{
  mrb_define_method(mrb, mrb->kernel_module, "get_time", mrb_get_time, MRB_ARGS_NONE());
  mrb_define_module_function(mrb, mrb->kernel_module, "get_frame_time", mrb_get_time, MRB_ARGS_NONE());
}
"""

SETTER = """\
static mrb_value
mrb_Rectangle_set_x(mrb_state *mrb, mrb_value self)
{
  return float_setter(mrb, self, &Rectangle_type, &Rectangle::x, "@x");
}

void
append_models_Rectangle(mrb_state *mrb)
{
  mrb_define_method(mrb, Rectangle_class, "x=", mrb_Rectangle_set_x, %s);
}
"""

OWN_PARSING = """\
static mrb_value
mrb_draw_many(mrb_state *mrb, mrb_value self)
{
  mrb_int count = mrb_get_argc(mrb);
  return mrb_int_value(mrb, count);
}

void
append_shapes_many(mrb_state *mrb)
{
  struct RClass *k = mrb->kernel_module;
  mrb_define_method(mrb, k, "draw_many", mrb_draw_many, MRB_ARGS_ANY());%s
}
"""

OPTIONAL = """\
static mrb_value
mrb_load_font_ex(mrb_state *mrb, mrb_value self)
{
  const char *path;
  mrb_int size;
  mrb_value codepoints = mrb_nil_value();
  mrb_get_args(mrb, "zi|A", &path, &size, &codepoints);
  return mrb_nil_value();
}

void
append_text(mrb_state *mrb)
{
  struct RClass *k = mrb->kernel_module;
  mrb_define_method(mrb, k, "load_font_ex", mrb_load_font_ex, %s);
}
"""

# [label, file under bindings/, its text, None when it must pass or the words the failure names]
CASES = [
    ["a multi-line function whose arity matches", "models/vector2.cpp",
     MULTI_LINE.format(format="ff", arity="MRB_ARGS_REQ(2)", comment=""), None],
    ["an arity that differs from the format", "models/vector2.cpp",
     MULTI_LINE.format(format="ff", arity="MRB_ARGS_REQ(4)", comment=""),
     ["bindings/models/vector2.cpp", "Vector2#initialize", "MRB_ARGS_REQ(4)", "mrb_Vector2_initialize",
      "2 arguments"]],
    ["a differing arity whose row says why", "models/vector2.cpp",
     MULTI_LINE.format(format="ff", arity="MRB_ARGS_REQ(4)", comment="  // the record has four fields"),
     None],
    ["one-line functions handing an engine function to a helper", "textures/images.cpp",
     HANDED_TO_HELPER % 2, None],
    ["a helper's engine function taking another count", "textures/images.cpp",
     HANDED_TO_HELPER % 3, ["bindings/textures/images.cpp", "image_colour_tint", "MRB_ARGS_REQ(3)", "2 arguments"]],
    ["a signature the reader does not know", "core/timing.cpp", REFORMATTED,
     ["bindings/core/timing.cpp", "cannot read mrb_get_time", "get_time"]],
    ["rows the reader does not know", "core/timing.cpp", ROW_ELSEWHERE,
     ["bindings/core/timing.cpp:10: cannot read", "bindings/core/timing.cpp:11: cannot read"]],
    ["a setter helper parses one argument", "models/rectangle.cpp", SETTER % "MRB_ARGS_REQ(1)", None],
    ["a setter declared without arguments", "models/rectangle.cpp", SETTER % "MRB_ARGS_NONE()",
     ["Rectangle#x=", "MRB_ARGS_NONE()", "1 argument"]],
    ["arguments read without mrb_get_args and no comment", "shapes/many.cpp", OWN_PARSING % "",
     ["draw_many", "MRB_ARGS_ANY()", "some other way"]],
    ["arguments read without mrb_get_args, the row says how", "shapes/many.cpp",
     OWN_PARSING % "  // counts its arguments itself", None],
    ["optional arguments declared as such", "text/text.cpp", OPTIONAL % "MRB_ARGS_ARG(2, 1)", None],
    ["optional arguments declared as required", "text/text.cpp", OPTIONAL % "MRB_ARGS_REQ(3)",
     ["load_font_ex", "MRB_ARGS_REQ(3)", "2 arguments, 1 optional"]],
]


def run_case(label, relative, text, expected):
    with tempfile.TemporaryDirectory() as root:
        bindings = os.path.join(root, "bindings")
        os.makedirs(os.path.dirname(os.path.join(bindings, relative)))
        with open(os.path.join(bindings, relative), "w", encoding="utf-8") as f:
            f.write(text)
        header = os.path.join(root, "engine.h")
        with open(header, "w", encoding="utf-8") as f:
            f.write(ENGINE_HEADER)
        run = subprocess.run([sys.executable, GENERATOR, "--check", bindings, header],
                             capture_output=True, text=True, timeout=60)
    if expected is None:
        return [] if run.returncode == 0 else [f"{label}: failed: {run.stderr.strip()}"]
    if run.returncode == 0:
        return [f"{label}: passed, expected a failure naming {expected}"]
    missing = [words for words in expected if words not in run.stderr]
    return [f"{label}: the failure does not name {missing}: {run.stderr.strip()}"] if missing else []


def main():
    problems = [p for case in CASES for p in run_case(*case)]
    print("\n".join(problems + [f"{len(CASES)} cases, {len(problems)} problems"]))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
