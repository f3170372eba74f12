# Ruby half of Music; the native half is music.cpp. The build appends the music context
# constants from engine/include/constants/music_context_types.def.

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
