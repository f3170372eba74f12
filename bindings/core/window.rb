# Window and configuration flags, for set_config_flags and the window state methods.
# Combine several with |.
# The build appends the constants from engine/include/constants/config_flags.def.
