# Sound.new and Music.new carry no audio: every audio method takes them and does nothing,
# with the device closed and open.

SOUND_METHODS = %i[unload_sound play_sound stop_sound pause_sound resume_sound play_sound_multi]
MUSIC_METHODS = %i[play_music_stream update_music_stream stop_music_stream pause_music_stream
                   resume_music_stream unload_music_stream]

def exercise_empty_sound(sound)
  SOUND_METHODS.each { |name| assert_nil send(name, sound), name.to_s }
  assert_nil set_sound_volume(sound, 0.5)
  assert_nil set_sound_pitch(sound, 2.0)
  assert_false is_sound_playing?(sound)
  assert_equal 0, get_sounds_playing
end

def exercise_empty_music(music)
  MUSIC_METHODS.each { |name| assert_nil send(name, music), name.to_s }
  assert_nil set_music_volume(music, 0.5)
  assert_nil set_music_pitch(music, 2.0)
  assert_false is_music_playing?(music)
  assert_equal 0.0, get_music_time_played(music)
end

def empty_musics
  (0..7).map { |type| Music.new(type, true, 1000) } + [Music.new(MUSIC_MODULE_XM, false, 0)]
end

assert('Sound.new and Music.new with the device closed') do
  exercise_empty_sound(Sound.new(24_000))
  exercise_empty_sound(Sound.new(-1))
  empty_musics.each { |music| exercise_empty_music(music) }
end

assert('Sound.new and Music.new with the device open') do
  init_audio_device
  exercise_empty_sound(Sound.new(24_000))
  empty_musics.each { |music| exercise_empty_music(music) }
  close_audio_device
end

assert('get_music_time_length is computed from the record alone') do
  assert_true get_music_time_length(Music.new(MUSIC_AUDIO_OGG, true, 0)).nan?
  assert_equal Float::INFINITY, get_music_time_length(Music.new(MUSIC_AUDIO_OGG, true, 100))
end

assert('the records keep what the script set') do
  sound = Sound.new(10)
  play_sound(sound)
  assert_equal 10, sound.sample_count
  music = Music.new(MUSIC_MODULE_MOD, true, 7)
  update_music_stream(music)
  assert_equal [MUSIC_MODULE_MOD, true, 7], [music.context_type, music.looping, music.sample_count]
end
