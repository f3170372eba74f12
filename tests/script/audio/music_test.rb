# Music streams on the dummy audio driver: loading each kind, the state rules, the end of a
# stream with and without looping, time played, and tracker modules.
# test-labels: timing

def spin(seconds)
  start = Time.now
  nil while Time.now - start < seconds
end

# Calls update_music_stream about every 10 ms, as a frame loop would, until the block answers
# true or `limit` seconds pass. Answers whether the block came true.
def update_until(music, limit)
  start = Time.now
  loop do
    update_music_stream(music)
    return true if yield
    return false if Time.now - start > limit
    spin(0.01)
  end
end

def fixture(name)
  "fixtures/audio/#{name}"
end

init_audio_device

assert('each kind loads with its context type, length and looping on') do
  [
    ['music.wav', MUSIC_AUDIO_WAV, 52_920, 0.6],     # 0.6 s stereo at 44100 Hz
    ['music.ogg', MUSIC_AUDIO_OGG, 52_920, 0.6],
    ['tone.mp3',  MUSIC_AUDIO_MP3, 22_050, 0.5],     # 0.5 s mono
    ['song.xm',   MUSIC_MODULE_XM, nil,    0.96],    # 16 rows at speed 3, 125 BPM
    ['song.mod',  MUSIC_MODULE_MOD, nil,   0.96],
  ].each do |name, type, count, seconds|
    music = load_music_stream(fixture(name))
    assert_kind_of Music, music
    assert_equal type, music.context_type, name
    assert_true music.looping, name
    assert_equal count, music.sample_count, name if count
    assert_float seconds, get_music_time_length(music), 0.02, name
    unload_music_stream(music)
  end
end

assert('files that cannot be streamed are refused') do
  [
    ['tone.flac',      MUSIC_AUDIO_NONE],
    ['song.it',        MUSIC_AUDIO_NONE],
    ['missing.ogg',    MUSIC_AUDIO_OGG],
    ['garbage.wav',    MUSIC_AUDIO_WAV],
    ['ogg_content.wav', MUSIC_AUDIO_WAV],
    ['garbage.xm',     MUSIC_MODULE_XM],
    ['mod_content.xm', MUSIC_MODULE_XM],   # a MOD is not an XM
  ].each do |name, type|
    music = load_music_stream(fixture(name))
    assert_equal type, music.context_type, name
    assert_equal 0, music.sample_count, name
    assert_false music.looping, name
    assert_true get_music_time_length(music).nan?, name
    play_music_stream(music)
    update_music_stream(music)
    assert_false is_music_playing?(music), name
    assert_equal 0.0, get_music_time_played(music), name
    assert_nil unload_music_stream(music)
  end
end

assert('play, pause and resume a stream') do
  music = load_music_stream(fixture('music.ogg'))
  play_music_stream(music)
  assert_true is_music_playing?(music)
  pause_music_stream(music)
  assert_false is_music_playing?(music)
  resume_music_stream(music)
  assert_true is_music_playing?(music)
  stop_music_stream(music)
  assert_false is_music_playing?(music)
  unload_music_stream(music)
end

assert('stop_music_stream leaves a paused stream paused') do
  music = load_music_stream(fixture('music.wav'))
  play_music_stream(music)
  update_music_stream(music)
  pause_music_stream(music)
  stop_music_stream(music)
  assert_false is_music_playing?(music)
  resume_music_stream(music)
  assert_true is_music_playing?(music)
  unload_music_stream(music)
end

assert('time played advances with updates and is 0.0 after a stop') do
  %w[music.wav music.ogg tone.mp3 song.mod song.xm].each do |name|
    music = load_music_stream(fixture(name))
    play_music_stream(music)
    assert_true update_until(music, 3) { get_music_time_played(music) > 0.1 }, name
    assert_true get_music_time_played(music) < get_music_time_length(music), name
    stop_music_stream(music)
    assert_equal 0.0, get_music_time_played(music), name
    assert_false is_music_playing?(music), name
    unload_music_stream(music)
  end
end

assert('without looping a stream plays once and stops') do
  %w[music.ogg tone.mp3 song.mod song.xm].each do |name|
    music = load_music_stream(fixture(name))
    music.looping = false
    play_music_stream(music)
    start = Time.now
    assert_true update_until(music, 6) { !is_music_playing?(music) }, "#{name} never ended"
    # Ending cannot come before the audio was played (a slow machine only makes it later).
    assert_true Time.now - start > get_music_time_length(music) * 0.8, "#{name} ended early"
    assert_equal 0.0, get_music_time_played(music), name
    update_until(music, 0.2) { false }
    assert_false is_music_playing?(music), "#{name} started again"
    unload_music_stream(music)
  end
end

assert('with looping a stream starts over at its end') do
  %w[music.wav song.mod song.xm].each do |name|
    music = load_music_stream(fixture(name))
    length = get_music_time_length(music)
    play_music_stream(music)
    played = []
    update_until(music, length * 2.2) do
      played << get_music_time_played(music)
      false
    end
    assert_true is_music_playing?(music), "#{name} stopped"
    assert_true played.max <= length, "#{name}: #{played.max} past the length"
    went_back = played.each_cons(2).any? { |a, b| b < a - 0.2 }
    assert_true went_back, "#{name} never started over"
    unload_music_stream(music)
  end
end

assert('a stream only advances while it is updated') do
  music = load_music_stream(fixture('music.ogg'))
  music.looping = false
  play_music_stream(music)
  update_music_stream(music)
  spin(1.0)                       # longer than the file: without updates it starves, silently
  assert_true is_music_playing?(music)
  assert_true get_music_time_played(music) < 0.3
  unload_music_stream(music)
end

assert('volume and pitch take any float; the record kind is not trusted') do
  music = load_music_stream(fixture('music.ogg'))
  [0.0, 0.5, 2.0, -1.0, Float::NAN].each do |v|
    assert_nil set_music_volume(music, v)
    assert_nil set_music_pitch(music, v)
  end
  music.context_type = MUSIC_MODULE_XM     # the stream keeps decoding as what it is
  music.sample_count = 1
  play_music_stream(music)
  assert_true update_until(music, 3) { get_music_time_played(music) > 0.05 }
  assert_true is_music_playing?(music)
  unload_music_stream(music)
end

assert('an unloaded Music is inert in every method') do
  music = load_music_stream(fixture('song.xm'))
  play_music_stream(music)
  update_music_stream(music)
  unload_music_stream(music)
  fresh = load_music_stream(fixture('song.xm'))
  play_music_stream(music)
  update_music_stream(music)
  pause_music_stream(music)
  resume_music_stream(music)
  stop_music_stream(music)
  set_music_volume(music, 0.5)
  set_music_pitch(music, 2.0)
  assert_false is_music_playing?(music)
  assert_false is_music_playing?(fresh)
  assert_equal 0.0, get_music_time_played(music)
  assert_float 0.96, get_music_time_length(music), 0.02
  assert_nil unload_music_stream(music)
  unload_music_stream(fresh)
end

assert('arguments are checked') do
  music = load_music_stream(fixture('music.ogg'))
  assert_raise(ArgumentError) { is_music_playing? }
  assert_raise(ArgumentError) { update_music_stream(music, 1) }
  assert_raise(TypeError) { play_music_stream(Sound.new(1)) }
  assert_raise(TypeError) { set_music_volume(music, nil) }
  assert_raise(TypeError) { load_music_stream(3) }
  unload_music_stream(music)
end

close_audio_device
