# Window and configuration flags, for set_config_flags and the window state methods.
# Combine several with |.

FLAG_VSYNC_HINT         = 0x00000040 # try to enable vertical synchronisation on the GPU
FLAG_FULLSCREEN_MODE    = 0x00000002 # run the program in full screen
FLAG_WINDOW_RESIZABLE   = 0x00000004 # the user may resize the window
FLAG_WINDOW_UNDECORATED = 0x00000008 # no window decoration (frame and buttons)
FLAG_WINDOW_HIDDEN      = 0x00000080 # the window is hidden
FLAG_WINDOW_MINIMISED   = 0x00000200 # the window is minimised (iconified)
FLAG_WINDOW_MAXIMISED   = 0x00000400 # the window is maximised (expanded to the monitor)
FLAG_WINDOW_UNFOCUSED   = 0x00000800 # the window does not have the focus
FLAG_WINDOW_TOPMOST     = 0x00001000 # the window stays on top of other windows
FLAG_WINDOW_ALWAYS_RUN  = 0x00000100 # the program keeps running while the window is minimised
FLAG_WINDOW_TRANSPARENT = 0x00000010 # the framebuffer may be transparent
FLAG_WINDOW_HIGHDPI     = 0x00002000 # support high-DPI displays
FLAG_MSAA_4X_HINT       = 0x00000020 # try to enable 4x multisample anti-aliasing
FLAG_INTERLACED_HINT    = 0x00010000 # try to enable an interlaced video format (for the V3D video driver)
