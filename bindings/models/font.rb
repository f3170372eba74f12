# Ruby half of Font; the native half is font.cpp.

class Font
  attr_reader :base_size, :chars_count, :chars_padding

  def to_h
    { base_size: base_size, chars_count: chars_count, chars_padding: chars_padding }
  end
end
