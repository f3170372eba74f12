# First steps of the game: the window and the audio device, which the classes' constants and
# the first scene's textures and sounds need.

init_window(1280, 720, 'Brell')
set_target_fps(60)
init_audio_device
