# Ruby half of Sound; the native half is sound.cpp.

class Sound
  attr_reader :sample_count

  def to_h
    { sample_count: sample_count }
  end

  # What p, puts and interpolation show: the class and its fields
  def inspect
    "#<#{self.class} sample_count=#{sample_count.inspect}>"
  end
  alias to_s inspect
end
