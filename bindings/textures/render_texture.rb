# Constants of the blend modes. The build appends them from
# engine/include/constants/blend_modes.def.
