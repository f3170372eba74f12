# GESTURE_* constants: gesture bits, evaluated by append_core_gestures.
# The build appends the constants from engine/include/constants/gestures.def.
