# test-env: SDL_AUDIODRIVER=no_such_driver
# With no usable audio back end the device stays closed and nothing else breaks.

assert('init_audio_device fails quietly') do
  assert_nil init_audio_device
  assert_false is_audio_device_ready?
end

assert('sounds and music are empty and inert') do
  sound = load_sound('fixtures/audio/tone.wav')
  assert_equal 0, sound.sample_count
  play_sound(sound)
  play_sound_multi(sound)
  assert_false is_sound_playing?(sound)
  assert_equal 0, get_sounds_playing
  music = load_music_stream('fixtures/audio/song.xm')
  assert_equal MUSIC_MODULE_XM, music.context_type
  assert_equal 0, music.sample_count
  play_music_stream(music)
  update_music_stream(music)
  assert_false is_music_playing?(music)
  assert_equal 0.0, get_music_time_played(music)
  unload_music_stream(music)
  unload_sound(sound)
  close_audio_device
  assert_false is_audio_device_ready?
end
