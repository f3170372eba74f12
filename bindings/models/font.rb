# Ruby half of Font; the native half is font.cpp.

class Font
  attr_reader :base_size, :chars_count, :chars_padding

  def to_h
    { base_size: base_size, chars_count: chars_count, chars_padding: chars_padding }
  end

  # What p, puts and interpolation show: the class and its fields
  def inspect
    "#<#{self.class} base_size=#{base_size.inspect} chars_count=#{chars_count.inspect} chars_padding=#{chars_padding.inspect}>"
  end
  alias to_s inspect
end
