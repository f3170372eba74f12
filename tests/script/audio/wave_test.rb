# Waves: loading, copying, cropping, converting, exporting and making sounds of them, and the
# records the engine refuses (unloaded, forged, fields changed by the script).
# tone.wav: 0.25 s of a 440 Hz sine at half scale, 48 kHz stereo 16-bit (12,000 frames).

set_trace_log_level(LOG_ERROR)   # the refusals below warn
SCRATCH = File.join(ENV['ZANDOR_TEST_OUTPUT'], 'waves')
Dir.mkdir(SCRATCH) unless Dir.exist?(SCRATCH)

def tone = load_wave('fixtures/audio/tone.wav')
def fields(wave) = [wave.sample_count, wave.sample_rate, wave.sample_size, wave.channels]

# [file, expected fields]
LOADS = [
  ['fixtures/audio/tone.wav',          [24_000, 48_000, 16, 2]],
  ['fixtures/audio/tone_mono_22k.wav', nil],                    # mono at 22,050 Hz: checked below
  ['fixtures/audio/tone.ogg',          [nil, nil, 16, nil]],
  ['fixtures/audio/tone.mp3',          [nil, nil, 32, nil]],
  ['fixtures/audio/missing.wav',       [0, 0, 0, 0]],
  ['fixtures/audio/garbage.wav',       [0, 0, 0, 0]],
  ['fixtures/audio/song.xm',           [0, 0, 0, 0]],           # not a sound file
]

assert('load_wave keeps the file as the library gives it, or answers an empty Wave') do
  LOADS.each do |file, expected|
    wave = load_wave(file)
    assert_kind_of Wave, wave
    next if expected.nil?
    expected.each_with_index do |value, i|
      assert_equal value, fields(wave)[i], "#{file}: field #{i}" unless value.nil?
    end
  end
  mono = load_wave('fixtures/audio/tone_mono_22k.wav')
  assert_equal [22_050, 16, 1], fields(mono)[1..3]
  assert_true mono.sample_count > 0
end

assert('wave_copy is a wave of its own; unloading one leaves the other') do
  original = tone
  copy = wave_copy(original)
  assert_equal fields(original), fields(copy)
  unload_wave(original)
  assert_equal fields(original), fields(copy)
  path = File.join(SCRATCH, 'copy.wav')
  assert_true export_wave(copy, path)
  assert_equal fields(copy), fields(load_wave(path))
  assert_equal [0, 0, 0, 0], fields(wave_copy(original))     # unloaded: refused
end

# [first frame, end frame, expected sample count afterwards (stereo)]
CROPS = [
  [0, 6000, 12_000],
  [6000, 12_000, 12_000],
  [100, 101, 2],
  [0, 12_000, 24_000],      # the whole wave
  [-1, 10, 24_000],         # out of range: unchanged
  [10, 10, 24_000],         # empty: unchanged
  [11_000, 12_001, 24_000], # past the end: unchanged
  [20, 10, 24_000],
]

assert('wave_crop keeps frames first up to end, and refuses ranges outside the wave') do
  CROPS.each do |first, last, expected|
    wave = tone
    assert_nil wave_crop(wave, first, last)
    assert_equal expected, wave.sample_count, "crop #{first}...#{last}"
    assert_equal [48_000, 16, 2], fields(wave)[1..3]
  end
end

assert('a cropped wave keeps the samples it was cropped to') do
  whole = tone
  part = tone
  wave_crop(part, 3000, 3100)
  raw_whole = File.join(SCRATCH, 'whole.raw')
  raw_part = File.join(SCRATCH, 'part.raw')
  assert_true export_wave(whole, raw_whole)
  assert_true export_wave(part, raw_part)
  bytes = File.open(raw_whole, 'rb') { |f| f.read }
  assert_equal bytes.byteslice(3000 * 4, 100 * 4), File.open(raw_part, 'rb') { |f| f.read }
end

# [rate, size, channels, expected fields, or nil when refused]
FORMATS = [
  [48_000, 16, 1, [12_000, 48_000, 16, 1]],
  [48_000, 8, 2,  [24_000, 48_000, 8, 2]],
  [48_000, 32, 2, [24_000, 48_000, 32, 2]],
  [24_000, 16, 2, [12_000, 24_000, 16, 2]],     # half the rate, half the frames
  [48_000, 12, 2, nil],
  [0, 16, 2,      nil],
  [48_000, 16, 0, nil],
  [-8000, 16, 2,  nil],
]

assert('wave_format converts rate, size and channels, or changes nothing') do
  FORMATS.each do |rate, size, channels, expected|
    wave = tone
    assert_nil wave_format(wave, rate, size, channels)
    got = fields(wave)
    if expected.nil?
      assert_equal [24_000, 48_000, 16, 2], got, "format #{rate}/#{size}/#{channels}"
    else
      assert_true (got[0] - expected[0]).abs <= 2 * expected[3] * 16, "format #{rate}/#{size}/#{channels}: #{got}"
      assert_equal expected[1..3], got[1..3], "format #{rate}/#{size}/#{channels}"
    end
  end
end

assert('a converted wave keeps its sound: the 16-bit peak survives 8 and 32 bits') do
  wave = tone
  wave_format(wave, 48_000, 32, 1)
  path = File.join(SCRATCH, 'float.raw')
  export_wave(wave, path)
  samples = File.open(path, 'rb') { |f| f.read }.unpack('e*')
  assert_equal 12_000, samples.size
  peak = samples.map(&:abs).max
  assert_true (peak - 0.5).abs < 0.01, "peak #{peak}"
end

assert('export_wave writes .wav and .raw only') do
  wave = tone
  assert_false export_wave(wave, File.join(SCRATCH, 'tone.mp3'))
  assert_false export_wave(wave, File.join(SCRATCH, 'no/such/dir/tone.wav'))
  assert_true export_wave(wave, File.join(SCRATCH, 'tone.raw'))
  assert_equal 48_000, File.size(File.join(SCRATCH, 'tone.raw'))
  assert_true export_wave(wave, File.join(SCRATCH, 'tone.wav'))
  assert_equal 48_044, File.size(File.join(SCRATCH, 'tone.wav'))
end

assert('records the engine did not make, or that a script changed, are refused') do
  forged = Wave.new(24_000, 48_000, 16, 2)
  recounted = tone
  recounted.sample_count = 48_000
  [forged, recounted].each do |wave|
    assert_equal [0, 0, 0, 0], fields(wave_copy(wave))
    assert_false export_wave(wave, File.join(SCRATCH, 'refused.wav'))
    assert_nil wave_crop(wave, 0, 10)
    assert_nil wave_format(wave, 22_050, 16, 1)
    assert_equal 0, load_sound_from_wave(wave).sample_count
    assert_nil unload_wave(wave)
  end
  assert_equal 48_000, recounted.sample_count
end

assert('load_sound_from_wave makes a sound of the wave, at the device format') do
  wave = tone
  assert_equal 0, load_sound_from_wave(wave).sample_count     # no device yet
  init_audio_device
  wave_crop(wave, 0, 6000)
  sound = load_sound_from_wave(wave)
  assert_equal 12_000, sound.sample_count                     # 6000 frames, stereo, 48 kHz
  play_sound(sound)
  assert_true is_sound_playing?(sound)
  unload_sound(sound)
  unload_wave(wave)
  assert_equal 0, load_sound_from_wave(wave).sample_count
  close_audio_device
end

assert('wrong arguments raise from the parser') do
  assert_raise(TypeError) { load_wave(nil) }
  assert_raise(TypeError, 'Wave') { wave_copy(load_sound('fixtures/audio/tone.wav')) }
  assert_raise(TypeError) { wave_crop(tone, nil, 3) }
  assert_raise(ArgumentError) { wave_format(tone, 1, 2) }
  assert_raise(TypeError) { unload_wave(tone.dup) }
  assert_raise(TypeError) { Wave.new(1, 2, 3, nil) }
end
