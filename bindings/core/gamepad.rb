# GAMEPAD_* constants: gamepad buttons and axes, evaluated by append_core_input_gamepad.
# The build appends the constants from engine/include/constants/gamepad_buttons.def and
# gamepad_axes.def.
