# String#scan with a String pattern (mruby has no regular expressions), and +@ and -@ (an
# unfrozen or a frozen copy) that code written for frozen string literals uses.

class String
  # Every non-overlapping occurrence of pattern, in order; with a block, yields each and
  # answers self.
  def scan(pattern)
    unless pattern.is_a?(String)
      raise TypeError, "wrong argument type #{pattern.class} (expected String: no regular expressions here)"
    end
    found = []
    step = pattern.empty? ? 1 : pattern.size
    i = 0
    while i <= size && (at = index(pattern, i))
      found << pattern.dup
      i = at + step
    end
    return found unless block_given?
    found.each { |match| yield match }
    self
  end
end

class String
  def +@
    frozen? ? dup : self
  end

  def -@
    frozen? ? self : dup.freeze
  end
end
