# KEY_* constants: keyboard key codes, evaluated by append_core_input_keyboard.
# The build appends the constants from engine/include/constants/keyboard_keys.def.
