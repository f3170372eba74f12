// Registration entry points of the binding layer: the area functions the hosts call, in the
// order they call them, and the group functions each area calls.
#pragma once

#include <mruby.h>

// The whole binding layer: the six areas below, in this order. Every host registers through it.
void register_binding_layer(mrb_state *mrb);

// Areas, called once at start-up in this order.
void append_audio(mrb_state *mrb);
void append_core(mrb_state *mrb);
void append_shapes(mrb_state *mrb);
void append_structs(mrb_state *mrb);
void append_text(mrb_state *mrb);
void append_textures(mrb_state *mrb);

// Audio groups.
void append_audio_device(mrb_state *mrb);
void append_audio_music(mrb_state *mrb);
void append_audio_sound(mrb_state *mrb);
void append_audio_wave(mrb_state *mrb);

// Core groups.
void append_core_cursor(mrb_state *mrb);
void append_core_drawing(mrb_state *mrb);
void append_core_files(mrb_state *mrb);
void append_core_file_helpers(mrb_state *mrb);
void append_core_gestures(mrb_state *mrb);
void append_core_input(mrb_state *mrb);
void append_core_input_gamepad(mrb_state *mrb);
void append_core_input_keyboard(mrb_state *mrb);
void append_core_input_mouse(mrb_state *mrb);
void append_core_input_touch(mrb_state *mrb);
void append_core_misc(mrb_state *mrb);
void append_core_screen_space(mrb_state *mrb);
void append_core_timing(mrb_state *mrb);
void append_core_window(mrb_state *mrb);

// Shape groups.
void append_shapes_circle(mrb_state *mrb);
void append_shapes_ellipse(mrb_state *mrb);
void append_shapes_line(mrb_state *mrb);
void append_shapes_pixel(mrb_state *mrb);
void append_shapes_rectangle(mrb_state *mrb);
void append_shapes_ring(mrb_state *mrb);
void append_shapes_triangle(mrb_state *mrb);
void append_shapes_polygon(mrb_state *mrb);
void append_shapes_collision(mrb_state *mrb);

// Value classes, registered by append_structs.
void append_models_Camera2D(mrb_state *mrb);
void append_models_Colour(mrb_state *mrb);
void append_models_Font(mrb_state *mrb);
void append_models_Image(mrb_state *mrb);
void append_models_Music(mrb_state *mrb);
void append_models_Rectangle(mrb_state *mrb);
void append_models_Sound(mrb_state *mrb);
void append_models_Texture2D(mrb_state *mrb);
void append_models_Vector2(mrb_state *mrb);
void append_models_Wave(mrb_state *mrb);

// Maths of the value classes, each registered by its class's append_models_ after its text.
void append_models_Vector2_maths(mrb_state *mrb);
void append_models_RenderTexture2D(mrb_state *mrb);
void append_models_NPatchInfo(mrb_state *mrb);

// Groups of append_textures beyond its own methods
void append_textures_render_texture(mrb_state *mrb);
void append_textures_images(mrb_state *mrb);
