# The audio device opening and closing, and what sound methods do while it is closed.

assert('before the device opens: no channels, no sounds') do
  assert_false is_audio_device_ready?
  assert_nil stop_sound_multi
  assert_equal 0, get_sounds_playing
  sound = load_sound('fixtures/audio/tone.wav')
  assert_equal 0, sound.sample_count
  play_sound_multi(sound)
  assert_equal 0, get_sounds_playing
  music = load_music_stream('fixtures/audio/music.ogg')
  assert_equal MUSIC_AUDIO_OGG, music.context_type
  assert_equal 0, music.sample_count
  assert_false music.looping
  play_music_stream(music)
  update_music_stream(music)
  assert_false is_music_playing?(music)
end

assert('close_audio_device ends readiness and the shared channels') do
  init_audio_device
  assert_true is_audio_device_ready?
  sound = load_sound('fixtures/audio/tone.wav')
  2.times { play_sound_multi(sound) }
  assert_equal 2, get_sounds_playing
  close_audio_device
  assert_false is_audio_device_ready?
  assert_equal 0, get_sounds_playing
  play_sound_multi(sound)
  stop_sound_multi
  assert_equal 0, get_sounds_playing
  close_audio_device            # not open: only a warning
  assert_false is_audio_device_ready?
end

assert('a sound loaded before closing survives a reopen') do
  init_audio_device
  sound = load_sound('fixtures/audio/tone.wav')
  close_audio_device
  init_audio_device
  init_audio_device             # already open: ignored
  assert_true is_audio_device_ready?
  play_sound(sound)
  assert_true is_sound_playing?(sound)
  play_sound_multi(sound)
  assert_equal 1, get_sounds_playing
  unload_sound(sound)
  assert_equal 0, get_sounds_playing
  close_audio_device
end

assert('device methods reject arguments they do not take') do
  assert_raise(ArgumentError) { init_audio_device(1) }
  assert_raise(ArgumentError) { is_audio_device_ready?(true) }
  assert_raise(ArgumentError) { set_master_volume }
end
