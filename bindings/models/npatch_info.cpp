// NPatchInfo: native storage, initialize and setters; readers and to_h are in npatch_info.rb.
// The source reader answers a Rectangle copy: set the region with source=.

#include "bindings/binding.hpp"
#include "bindings/models/npatch_info_rb.h"

// The Ruby class, stored once append_models_NPatchInfo has defined it; any code that needs the
// class reads it from here.
struct RClass *NPatchInfo_class;
// Ties each wrapped NPatchInfo to free_npatch_info, which the interpreter calls when the wrapper
// is collected, and is the type the setters check with mrb_data_get_ptr.
const struct mrb_data_type NPatchInfo_type = { "NPatchInfo", free_npatch_info };

void
free_npatch_info(mrb_state *mrb, void *pointer)
{
  // An NPatchInfo is a Rectangle and five ints with no pointers of its own, so the shared
  // free_klass is all there is to release.
  free_klass(mrb, pointer, "NPatchInfo");
}

// Writes each field and its mirror instance variable together, so the readers in npatch_info.rb,
// which answer the mirrors, match what drawing reads from the native record. Each mirror is built
// from the stored field after conversion, not from the argument, so it shows what to_i32 kept.
void
setup_NPatchInfo(mrb_state *mrb, mrb_value self, NPatchInfo *info, const Rectangle &source,
                 mrb_int left, mrb_int top, mrb_int right, mrb_int bottom, mrb_int layout)
{
  // source is stored by value and @source is a new Rectangle wrapped from info->source, so later
  // changes to the caller's Rectangle reach neither the record nor the mirror.
  info->source = source;          set_mirror(mrb, self, KEPT_SYMBOL("@source"), wrap_result(mrb, info->source));
  info->left = to_i32(left);      set_mirror(mrb, self, KEPT_SYMBOL("@left"),   mrb_int_value(mrb, info->left));
  info->top = to_i32(top);        set_mirror(mrb, self, KEPT_SYMBOL("@top"),    mrb_int_value(mrb, info->top));
  info->right = to_i32(right);    set_mirror(mrb, self, KEPT_SYMBOL("@right"),  mrb_int_value(mrb, info->right));
  info->bottom = to_i32(bottom);  set_mirror(mrb, self, KEPT_SYMBOL("@bottom"), mrb_int_value(mrb, info->bottom));
  info->layout = to_i32(layout);  set_mirror(mrb, self, KEPT_SYMBOL("@layout"), mrb_int_value(mrb, info->layout));
}

static mrb_value
mrb_NPatchInfo_initialize(mrb_state *mrb, mrb_value self)
{
  Rectangle *source;
  mrb_int left, top, right, bottom, layout;
  // Arguments come in the order source, left, top, right, bottom, layout: one Rectangle and five
  // integers, matching MRB_ARGS_REQ(6).
  mrb_get_args(mrb, "diiiii", &source, &Rectangle_type, &left, &top, &right, &bottom, &layout);
  // The region is copied out of the argument before self's storage is taken, so setup_NPatchInfo
  // works from a local value rather than a pointer into another object's storage.
  const Rectangle source_copy = *source;

  // The storage from begin_initialize is filled completely before finish_initialize binds it to
  // self with NPatchInfo_type.
  NPatchInfo *info = (NPatchInfo *)begin_initialize(mrb, self, sizeof(NPatchInfo));
  setup_NPatchInfo(mrb, self, info, source_copy, left, top, right, bottom, layout);
  return finish_initialize(mrb, self, info, &NPatchInfo_type);
}

// Stores a copy of the Rectangle and mirrors a new copy; answers the mirror
static mrb_value
mrb_NPatchInfo_set_source(mrb_state *mrb, mrb_value self)
{
  Rectangle *source;
  mrb_get_args(mrb, "d", &source, &Rectangle_type);

  NPatchInfo *info = (NPatchInfo *)mrb_data_get_ptr(mrb, self, &NPatchInfo_type);
  // The field is written first and the mirror is wrapped from it, so @source always equals the
  // stored region. The argument object itself is never kept.
  info->source = *source;
  mrb_value mirror = wrap_result(mrb, info->source);
  set_mirror(mrb, self, KEPT_SYMBOL("@source"), mirror);
  return mirror;
}

// The four margins and layout each go through the shared integer_setter, given the field to write
// and the mirror to refresh, so the field and its reader stay in step.
static mrb_value
mrb_NPatchInfo_set_left(mrb_state *mrb, mrb_value self)
{
  return integer_setter(mrb, self, &NPatchInfo_type, &NPatchInfo::left, KEPT_SYMBOL("@left"));
}

static mrb_value
mrb_NPatchInfo_set_top(mrb_state *mrb, mrb_value self)
{
  return integer_setter(mrb, self, &NPatchInfo_type, &NPatchInfo::top, KEPT_SYMBOL("@top"));
}

static mrb_value
mrb_NPatchInfo_set_right(mrb_state *mrb, mrb_value self)
{
  return integer_setter(mrb, self, &NPatchInfo_type, &NPatchInfo::right, KEPT_SYMBOL("@right"));
}

static mrb_value
mrb_NPatchInfo_set_bottom(mrb_state *mrb, mrb_value self)
{
  return integer_setter(mrb, self, &NPatchInfo_type, &NPatchInfo::bottom, KEPT_SYMBOL("@bottom"));
}

static mrb_value
mrb_NPatchInfo_set_layout(mrb_state *mrb, mrb_value self)
{
  return integer_setter(mrb, self, &NPatchInfo_type, &NPatchInfo::layout, KEPT_SYMBOL("@layout"));
}

void
append_models_NPatchInfo(mrb_state *mrb)
{
  NPatchInfo_class = mrb_define_class(mrb, "NPatchInfo", mrb->object_class);
  MRB_SET_INSTANCE_TT(NPatchInfo_class, MRB_TT_DATA);

  mrb_define_method(mrb, NPatchInfo_class, "initialize", mrb_NPatchInfo_initialize, MRB_ARGS_REQ(6));
  mrb_define_method(mrb, NPatchInfo_class, "source=",    mrb_NPatchInfo_set_source, MRB_ARGS_REQ(1));
  mrb_define_method(mrb, NPatchInfo_class, "left=",      mrb_NPatchInfo_set_left,   MRB_ARGS_REQ(1));
  mrb_define_method(mrb, NPatchInfo_class, "top=",       mrb_NPatchInfo_set_top,    MRB_ARGS_REQ(1));
  mrb_define_method(mrb, NPatchInfo_class, "right=",     mrb_NPatchInfo_set_right,  MRB_ARGS_REQ(1));
  mrb_define_method(mrb, NPatchInfo_class, "bottom=",    mrb_NPatchInfo_set_bottom, MRB_ARGS_REQ(1));
  mrb_define_method(mrb, NPatchInfo_class, "layout=",    mrb_NPatchInfo_set_layout, MRB_ARGS_REQ(1));

  // The Ruby text is loaded last, once initialize and every setter are defined on the class.
  load_registration_text(mrb, npatch_info_rb, "npatch_info.rb");
}
