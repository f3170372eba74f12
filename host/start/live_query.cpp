/*
 * Answers the Zandor module's three queries from one file-wide host pointer set by
 * set_live_reload_host; while it is nullptr, live_reload? is false, reload_count is 0 and
 * show_error only answers false.
 */
#include "host/start/live_query.h"

#include <mruby/class.h>

static const LiveReloadHost *live_host = nullptr;

void
set_live_reload_host(const LiveReloadHost *host)
{
  live_host = host;
}

static mrb_value
live_reload_p(mrb_state *mrb, mrb_value self)
{
  return mrb_bool_value(live_host != nullptr);
}

static mrb_value
reload_count(mrb_state *mrb, mrb_value self)
{
  return mrb_int_value(mrb, live_host ? live_host->reload_count() : 0);
}

static mrb_value
show_error(mrb_state *mrb, mrb_value self)
{
  mrb_value exception;
  mrb_get_args(mrb, "o", &exception);
  // The type is checked before the host, so a non-exception raises TypeError even when nothing is
  // reloaded in place.
  if (!mrb_obj_is_kind_of(mrb, exception, mrb->eException_class)) {
    mrb_raisef(mrb, E_TYPE_ERROR, "show_error needs an exception, not %C", mrb_obj_class(mrb, exception));
  }
  if (live_host == nullptr) return mrb_false_value();
  live_host->show_error(mrb, exception);
  return mrb_true_value();
}

void
append_live_query(mrb_state *mrb)
{
  struct RClass *zandor = mrb_define_module(mrb, "Zandor");
  mrb_define_module_function(mrb, zandor, "live_reload?", live_reload_p, MRB_ARGS_NONE());
  mrb_define_module_function(mrb, zandor, "reload_count", reload_count, MRB_ARGS_NONE());
  mrb_define_module_function(mrb, zandor, "show_error", show_error, MRB_ARGS_REQ(1));
}
