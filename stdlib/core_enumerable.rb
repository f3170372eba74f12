# sum, Range#step and Range#%, as CRuby has them (Array#sum's loop is in core.cpp).

module Enumerable
  # The sum of the elements (of the block's results) added to init, by Array#sum (C): Floats are
  # added with Kahan-Babuska compensation, as CRuby does.
  def sum(init = 0, &block)
    values = []
    each { |*item| values << (item.size == 1 ? item[0] : item) }
    values.sum(init, &block)
  end
end

class Array
  alias_method :sum_of_elements, :sum
  private :sum_of_elements

  def sum(init = 0, &block)
    block ? map(&block).sum_of_elements(init) : sum_of_elements(init)
  end
end

class Range
  # An Integer range without a block: the sum by formula.
  def sum(init = 0, &block)
    first = self.begin
    last = self.end
    return super if block || !first.is_a?(Integer) || !last.is_a?(Integer)
    last -= 1 if exclude_end?
    return init if last < first
    init + (first + last) * (last - first + 1) / 2
  end

  # Every n-th element from the start; numbers step by n (Floats as CRuby counts them, each
  # i * n from the start so that no error builds up). Without a block, an Enumerator.
  def step(n = 1, &block)
    return to_enum(:step, n) unless block
    raise TypeError, "no implicit conversion of #{n.class} into Integer" unless n.is_a?(Numeric)
    raise ArgumentError, "step can't be negative" if n < 0
    raise ArgumentError, "step can't be 0" if n == 0
    first = self.begin
    last = self.end
    if first.is_a?(Numeric) && (last.nil? || last.is_a?(Numeric))
      if first.is_a?(Float) || last.is_a?(Float) || n.is_a?(Float)
        float_step(first.to_f, last.nil? ? Float::INFINITY : last.to_f, n.to_f, &block)
      else
        i = first
        while last.nil? || (exclude_end? ? i < last : i <= last)
          yield i
          i += n
        end
      end
    else
      each_with_index { |x, i| yield x if i % n == 0 }
    end
    self
  end

  def %(n)
    step(n)
  end

  private

  def float_step(first, last, unit)
    n = (last - first) / unit
    err = (first.abs + last.abs + (last - first).abs) / unit.abs * Float::EPSILON
    err = 0.5 if err > 0.5
    if exclude_end?
      return if n <= 0
      n = n < 1 ? 0 : (n - err).floor
      d = (n + 1) * unit + first
      n += 1 if (first < last && d < last) || (first > last && d > last)
    else
      return if n < 0
      n = n.infinite? ? n : (n + err).floor
    end
    i = 0
    while i <= n
      d = i * unit + first
      d = last if last < d
      yield d
      i += 1
    end
  end
end
