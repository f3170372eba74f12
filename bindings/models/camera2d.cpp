// Camera2D: native storage, initialize and setters; readers, offset=, target= and to_h are in
// camera2d.rb. The offset and target are Vector2 views into the camera's own structure, so
// writing camera.offset.x moves the camera. The ownership registry keeps the structure from
// being released twice; each view also holds a hidden reference to its camera, so the camera
// structure lives as long as any view of it can still be reached.

#include "bindings/binding.hpp"
#include "bindings/models/camera2d_rb.h"

#include <cstddef>

struct RClass *Camera2D_class;
const struct mrb_data_type Camera2D_type = { "Camera2D", free_camera2d };

// Hidden instance variables (no "@": scripts can neither see nor change them). A view holds
// its camera; a camera holds its two views, found there when it is initialised again, whatever
// the script did to @offset and @target.
static const char VIEW_PARENT[] = "__camera__";
static const char OFFSET_VIEW[] = "__offset_view__";
static const char TARGET_VIEW[] = "__target_view__";

void
free_camera2d(mrb_state *mrb, void *pointer)
{
  free_klass(mrb, pointer, "Camera2D");
}

static mrb_value
hidden_get(mrb_state *mrb, mrb_value object, const char *name)
{
  return mrb_iv_get(mrb, object, mrb_intern_cstr(mrb, name));
}

static void
hidden_set(mrb_state *mrb, mrb_value object, const char *name, mrb_value value)
{
  mrb_iv_set(mrb, object, mrb_intern_cstr(mrb, name), value);
}

// A Vector2 view of `field`, mirroring the values copied into it from `source`.
static mrb_value
make_view(mrb_state *mrb, mrb_value camera, Vector2 *field, const Vector2 *source)
{
  mrb_value view = mrb_obj_value(mrb_data_object_alloc(mrb, Vector2_class, field, &Vector2_type));
  field->x = source->x;  set_mirror(mrb, view, KEPT_SYMBOL("@x"), mrb_float_value(mrb, field->x));
  field->y = source->y;  set_mirror(mrb, view, KEPT_SYMBOL("@y"), mrb_float_value(mrb, field->y));
  hidden_set(mrb, view, VIEW_PARENT, camera);
  return view;
}

// Before a camera's old structure goes, a view still pointing into it gets a structure of its
// own, keeping its last values, so a script that holds it never reaches released memory.
static void
detach_view(mrb_state *mrb, mrb_value view, Vector2 *old_field)
{
  if (!mrb_data_p(view) || DATA_TYPE(view) != &Vector2_type || DATA_PTR(view) != old_field) return;

  Vector2 *own = (Vector2 *)mrb_malloc(mrb, sizeof(Vector2));
  *own = *old_field;
  remove_owned_object(old_field);
  DATA_PTR(view) = own;
}

static mrb_value
mrb_Camera2D_initialize(mrb_state *mrb, mrb_value self)
{
  Vector2 *offset, *target;
  mrb_float rotation, zoom;
  mrb_get_args(mrb, "ddff", &offset, &Vector2_type, &target, &Vector2_type, &rotation, &zoom);
  // Read the given vectors before the old structure goes: one of them may be an old view.
  Vector2 offset_value = *offset, target_value = *target;

  Camera2D *camera = (Camera2D *)begin_initialize(mrb, self, sizeof(Camera2D));
  // The views' entries come before the views, so a view made before a failure releases nothing.
  add_owned_object(&camera->offset);
  add_owned_object(&camera->target);
  mrb_value offset_view = make_view(mrb, self, &camera->offset, &offset_value);
  mrb_value target_view = make_view(mrb, self, &camera->target, &target_value);
  set_mirror(mrb, self, KEPT_SYMBOL("@offset"), offset_view);
  set_mirror(mrb, self, KEPT_SYMBOL("@target"), target_view);
  camera->rotation = to_f32(rotation);  set_mirror(mrb, self, KEPT_SYMBOL("@rotation"), mrb_float_value(mrb, camera->rotation));
  camera->zoom = to_f32(zoom);          set_mirror(mrb, self, KEPT_SYMBOL("@zoom"),     mrb_float_value(mrb, camera->zoom));

  Camera2D *old = (Camera2D *)DATA_PTR(self);
  if (old != nullptr && DATA_TYPE(self) == &Camera2D_type) {
    detach_view(mrb, hidden_get(mrb, self, OFFSET_VIEW), &old->offset);
    detach_view(mrb, hidden_get(mrb, self, TARGET_VIEW), &old->target);
  }
  hidden_set(mrb, self, OFFSET_VIEW, offset_view);
  hidden_set(mrb, self, TARGET_VIEW, target_view);

  add_parent(camera, "Camera2D");
  return finish_initialize(mrb, self, camera, &Camera2D_type);
}

static mrb_value
mrb_Camera2D_set_rotation(mrb_state *mrb, mrb_value self)
{
  return float_setter(mrb, self, &Camera2D_type, &Camera2D::rotation, KEPT_SYMBOL("@rotation"));
}

static mrb_value
mrb_Camera2D_set_zoom(mrb_state *mrb, mrb_value self)
{
  return float_setter(mrb, self, &Camera2D_type, &Camera2D::zoom, KEPT_SYMBOL("@zoom"));
}

void
append_models_Camera2D(mrb_state *mrb)
{
  Camera2D_class = mrb_define_class(mrb, "Camera2D", mrb->object_class);
  MRB_SET_INSTANCE_TT(Camera2D_class, MRB_TT_DATA);

  mrb_define_method(mrb, Camera2D_class, "initialize", mrb_Camera2D_initialize,   MRB_ARGS_REQ(4));
  mrb_define_method(mrb, Camera2D_class, "rotation=",  mrb_Camera2D_set_rotation, MRB_ARGS_REQ(1));
  mrb_define_method(mrb, Camera2D_class, "zoom=",      mrb_Camera2D_set_zoom,     MRB_ARGS_REQ(1));

  load_registration_text(mrb, camera2d_rb, "camera2d.rb");
}
