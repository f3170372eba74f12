# Ruby half of NPatchInfo; the native half is npatch_info.cpp.

class NPatchInfo
  attr_reader :source, :left, :top, :right, :bottom, :layout

  def to_h
    { source: source, left: left, top: top, right: right, bottom: bottom, layout: layout }
  end

  # What p, puts and interpolation show: the class and its fields
  def inspect
    "#<#{self.class} source=#{source.inspect} borders=#{[left, top, right, bottom].inspect} layout=#{layout.inspect}>"
  end
  alias to_s inspect
end
