# MOUSE_* and MOUSE_CURSOR_* constants, evaluated by append_core_input_mouse.
# The build appends the constants from engine/include/constants/mouse_buttons.def and
# mouse_cursors.def.
