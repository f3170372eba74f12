# Ruby half of Music; the native half is music.cpp. Also the music context constants.

class Music
  attr_reader :context_type, :looping, :sample_count

  def to_h
    { context_type: context_type, looping: looping, sample_count: sample_count }
  end

  # What p, puts and interpolation show: the class and its fields
  def inspect
    "#<#{self.class} context_type=#{context_type.inspect} looping=#{looping.inspect} sample_count=#{sample_count.inspect}>"
  end
  alias to_s inspect
end

MUSIC_AUDIO_NONE = 0
MUSIC_AUDIO_WAV  = 1
MUSIC_AUDIO_OGG  = 2
MUSIC_AUDIO_FLAC = 3
MUSIC_AUDIO_MP3  = 4
MUSIC_MODULE_XM  = 5
MUSIC_MODULE_MOD = 6
