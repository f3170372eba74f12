# Ruby half of Wave; the native half is wave.cpp.

class Wave
  attr_reader :sample_count, :sample_rate, :sample_size, :channels

  def to_h
    { sample_count: sample_count, sample_rate: sample_rate, sample_size: sample_size, channels: channels }
  end

  # What p, puts and interpolation show: the class and its fields
  def inspect
    "#<#{self.class} sample_count=#{sample_count.inspect} sample_rate=#{sample_rate.inspect} " \
      "sample_size=#{sample_size.inspect} channels=#{channels.inspect}>"
  end
  alias to_s inspect
end
