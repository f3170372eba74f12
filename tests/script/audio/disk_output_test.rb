# test-env: SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=@OUTPUT@/audio_disk_output.raw
# test-timeout: 120
# What the mixer really sends to the device: SDL's disk driver writes every mixed buffer (stereo
# 32-bit floats at 48 kHz) to a file, which is read back once the device is closed.
# Each play is followed by silence, so the file splits into one stretch of sound per play.

RATE = 48_000
TONE_FRAMES = 12_000      # tone.wav: 0.25 s of a 440 Hz sine at half scale, 48 kHz stereo

def spin(seconds)
  start = Time.now
  nil while Time.now - start < seconds
end

def play_and_wait(sound, multi: false)
  multi ? play_sound_multi(sound) : play_sound(sound)
  start = Time.now
  spin(0.01) while (is_sound_playing?(sound) || get_sounds_playing > 0) && Time.now - start < 5
  spin(0.15)
end

# The driver's file, named in the environment (scripts have no ENV).
def disk_file
  environment = File.open('/proc/self/environ', 'rb') { |f| f.read }
  entry = environment.split("\0").find { |e| e.start_with?('SDL_DISKAUDIOFILE=') }
  entry.split('=', 2)[1]
end

# Stretches of sound: frames louder than `threshold`, split where silence lasts over `gap` frames.
def stretches(samples, threshold = 1e-4, gap = 2400)
  found = []
  current = nil
  (samples.size / 2).times do |i|
    left = samples[2 * i].abs
    right = samples[2 * i + 1].abs
    level = left > right ? left : right
    next unless level > threshold
    if current && i - current[:last] <= gap
      current[:last] = i
      current[:peak] = level if level > current[:peak]
    else
      current = { first: i, last: i, peak: level }
      found << current
    end
  end
  found.each { |s| s[:frames] = s[:last] - s[:first] + 1 }
  found
end

init_audio_device
tone = load_sound('fixtures/audio/tone.wav')
spin(0.3)
play_and_wait(tone)                                   # 1: as loaded
set_sound_volume(tone, 0.5)
play_and_wait(tone)                                   # 2: half volume
set_sound_volume(tone, 1.0)
set_master_volume(0.5)
set_master_volume(1.5)                                # ignored
set_master_volume(-0.5)                               # ignored
play_and_wait(tone)                                   # 3: half master volume
set_master_volume(1.0)
set_sound_pitch(tone, 2.0)
set_sound_pitch(tone, 0.0)                            # ignored
play_and_wait(tone)                                   # 4: twice as fast
set_sound_volume(tone, 0.5)
play_and_wait(tone, multi: true)                      # 5: a shared-channel copy takes both
close_audio_device

SAMPLES = File.open(disk_file, 'rb') { |f| f.read }.unpack('e*')
PLAYS = stretches(SAMPLES)

assert('the file holds the five plays and nothing else') do
  assert_true SAMPLES.size > RATE, "only #{SAMPLES.size} samples"
  assert_equal 5, PLAYS.size, PLAYS.inspect
end

assert('the output is silent before play_sound') do
  first = PLAYS.first[:first]
  assert_true first > 2400, "sound from frame #{first}"
  assert_true SAMPLES[0, 2 * first].all? { |x| x == 0.0 }
end

assert('a sound at pitch 1 comes out whole, at its own level') do
  assert_true (PLAYS[0][:frames] - TONE_FRAMES).abs <= 2, PLAYS[0].inspect
  assert_float 0.5, PLAYS[0][:peak], 0.01
end

assert('set_sound_volume scales the sound') do
  assert_true (PLAYS[1][:frames] - TONE_FRAMES).abs <= 2, PLAYS[1].inspect
  assert_float 0.25, PLAYS[1][:peak], 0.01
end

assert('set_master_volume scales everything; values outside 0..1 are ignored') do
  assert_float 0.25, PLAYS[2][:peak], 0.01
end

assert('pitch 2 plays twice as fast; pitch 0 is ignored') do
  assert_true (PLAYS[3][:frames] - TONE_FRAMES / 2).abs <= 4, PLAYS[3].inspect
  assert_float 0.5, PLAYS[3][:peak], 0.02
end

assert('a copy on a shared channel takes the sound volume and pitch') do
  assert_true (PLAYS[4][:frames] - TONE_FRAMES / 2).abs <= 4, PLAYS[4].inspect
  assert_float 0.25, PLAYS[4][:peak], 0.01
end
