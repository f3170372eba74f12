# Ruby half of Sound; the native half is sound.cpp.

class Sound
  attr_reader :sample_count

  def to_h
    { sample_count: sample_count }
  end
end
