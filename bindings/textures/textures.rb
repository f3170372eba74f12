# Constants of the texture methods: how textures are sampled and wrapped, and how n-patches are
# cut. The build appends them from engine/include/constants/texture_filters.def,
# texture_wraps.def and npatch_layouts.def.
