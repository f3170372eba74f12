# Sound effects on the dummy audio driver: loading, the state rules of a sound's own buffer,
# the 16 shared channels and unloading while copies play.

TONE = 'fixtures/audio/tone.wav'    # 0.25 s, stereo, 48 kHz

# Busy-waits: the dummy driver consumes audio in real time on its own thread.
def spin(seconds)
  start = Time.now
  nil while Time.now - start < seconds
end

def wait_until(limit)
  start = Time.now
  until yield
    return false if Time.now - start > limit
  end
  true
end

init_audio_device

assert('init_audio_device opens the device') do
  assert_true is_audio_device_ready?
end

assert('load_sound converts every kind to stereo at the device rate') do
  assert_equal 24_000, load_sound(TONE).sample_count    # 12000 frames, 2 channels, no conversion
  # 0.5 s sources at 22050 Hz mono, 44100 Hz Ogg Vorbis and MP3: about 24000 frames at 48 kHz.
  %w[tone_mono_22k.wav tone.ogg tone.mp3].each do |name|
    count = load_sound("fixtures/audio/#{name}").sample_count
    assert_equal 0, count % 2, "#{name}: odd sample count #{count}"
    assert_true (count - 48_000).abs <= 200, "#{name}: #{count} samples"
  end
end

assert('a file that cannot be used gives a Sound without audio') do
  %w[missing.wav empty.wav garbage.wav ogg_content.wav tone.flac wave_without_extension].each do |name|
    sound = load_sound("fixtures/audio/#{name}")
    assert_kind_of Sound, sound
    assert_equal 0, sound.sample_count, name
    play_sound(sound)
    play_sound_multi(sound)
    assert_false is_sound_playing?(sound), name
    assert_equal 0, get_sounds_playing, name
  end
end

assert('play, pause and resume a sound') do
  sound = load_sound(TONE)
  play_sound(sound)
  assert_true is_sound_playing?(sound)
  assert_equal 0, get_sounds_playing, 'play_sound uses no shared channel'
  pause_sound(sound)
  assert_false is_sound_playing?(sound)
  resume_sound(sound)
  assert_true is_sound_playing?(sound)
  stop_sound(sound)
  assert_false is_sound_playing?(sound)
end

assert('stop_sound does nothing to a paused sound') do
  sound = load_sound(TONE)
  play_sound(sound)
  pause_sound(sound)
  stop_sound(sound)
  assert_false is_sound_playing?(sound)
  resume_sound(sound)
  assert_true is_sound_playing?(sound), 'resume continues: the stop was ignored'
  stop_sound(sound)
  resume_sound(sound)
  assert_false is_sound_playing?(sound), 'resume does not start a stopped sound'
end

assert('play_sound on a paused sound starts it again') do
  sound = load_sound(TONE)
  play_sound(sound)
  pause_sound(sound)
  play_sound(sound)
  assert_true is_sound_playing?(sound)
  stop_sound(sound)
end

assert('a sound stops by itself at its end') do
  sound = load_sound(TONE)
  play_sound(sound)
  assert_true wait_until(5) { !is_sound_playing?(sound) }
  resume_sound(sound)
  assert_false is_sound_playing?(sound)
end

assert('pitch at or below 0 is ignored') do
  sound = load_sound(TONE)
  set_sound_pitch(sound, 0.5)
  set_sound_pitch(sound, 0)
  set_sound_pitch(sound, -2)
  play_sound(sound)
  start = Time.now
  assert_true wait_until(5) { !is_sound_playing?(sound) }
  # At pitch 0.5 the 0.25 s tone lasts 0.5 s; slowness of the machine can only lengthen it.
  assert_true Time.now - start > 0.35, "ended after #{Time.now - start} s"
end

assert('play_sound_multi three times: three copies, the sound itself not playing') do
  sound = load_sound(TONE)
  3.times { play_sound_multi(sound) }
  assert_equal 3, get_sounds_playing
  assert_false is_sound_playing?(sound)
  stop_sound(sound)
  assert_equal 3, get_sounds_playing, 'stop_sound leaves the copies alone'
  stop_sound_multi
  assert_equal 0, get_sounds_playing
end

assert('a seventeenth copy replaces one: sixteen keep playing') do
  sound = load_sound(TONE)
  17.times { play_sound_multi(sound) }
  assert_equal 16, get_sounds_playing
  stop_sound_multi
  assert_equal 0, get_sounds_playing
end

assert('copies on the shared channels end by themselves') do
  sound = load_sound(TONE)
  2.times { play_sound_multi(sound) }
  assert_true wait_until(5) { get_sounds_playing == 0 }
end

assert('unload_sound stops the copies of that sound only') do
  doomed = load_sound(TONE)
  other = load_sound(TONE)
  3.times { play_sound_multi(doomed) }
  play_sound_multi(other)
  play_sound(doomed)
  unload_sound(doomed)
  assert_equal 1, get_sounds_playing
  assert_equal 24_000, doomed.sample_count, 'the wrapper is left as it was'
  stop_sound_multi
end

assert('an unloaded Sound is inert in every method') do
  sound = load_sound(TONE)
  unload_sound(sound)
  fresh = load_sound(TONE)        # a new buffer must never answer to the old record
  play_sound(sound)
  play_sound_multi(sound)
  pause_sound(sound)
  resume_sound(sound)
  stop_sound(sound)
  set_sound_volume(sound, 0.5)
  set_sound_pitch(sound, 2.0)
  assert_false is_sound_playing?(sound)
  assert_false is_sound_playing?(fresh)
  assert_equal 0, get_sounds_playing
  assert_nil unload_sound(sound)
  play_sound(fresh)
  assert_true is_sound_playing?(fresh)
  stop_sound(fresh)
end

assert('set_master_volume and set_sound_volume take any float') do
  sound = load_sound(TONE)
  [0.0, 0.5, 1.0, 1.5, -1.0, Float::NAN, 2].each do |v|
    assert_nil set_master_volume(v)
    assert_nil set_sound_volume(sound, v)
  end
  set_master_volume(1.0)
end

assert('arguments are checked') do
  sound = load_sound(TONE)
  assert_raise(ArgumentError) { is_sound_playing? }
  assert_raise(ArgumentError) { play_sound(sound, sound) }
  assert_raise(ArgumentError) { get_sounds_playing(1) }
  assert_raise(TypeError) { play_sound(Music.new(1, true, 0)) }
  assert_raise(TypeError) { play_sound(nil) }
  assert_raise(TypeError) { set_sound_volume(sound, 'loud') }
  assert_raise(TypeError) { load_sound(nil) }
  assert_raise(TypeError) { set_master_volume('x') }
end

close_audio_device
