# The core methods of docs/ruby.md, one row each: what mruby has, what the standard library adds
# (with its edge cases and errors), and the Ruby game code writes with them.

SCRATCH = File.join(ENV.fetch('ZANDOR_TEST_OUTPUT'), 'ruby_core_test')
Dir.mkdir(SCRATCH) unless File.directory?(SCRATCH)

# Each row: [name, expected, -> { actual }], one case per row.
def rows(table)
  table.each do |name, expected, actual|
    assert(name) { assert_equal expected, actual.call }
  end
end

# Each row: [name, error class, message part, -> { call }].
def raising_rows(table)
  table.each do |name, klass, pattern, call|
    assert(name) { assert_raise(klass, pattern) { call.call } }
  end
end

Point = Struct.new(:x, :y)
Options = Struct.new(:width, :height, keyword_init: true)

# ObjectSpace first: its full collection, run after Enumerators have run on Fibers, can crash
# mruby 3.1's collector (marking a finished Fiber's environment, gc.c:711), a fault left to mruby.
rows [
  ['ObjectSpace', [true, true], -> { [ObjectSpace.count_objects[:TOTAL] > 0, ObjectSpace.each_object(Class) {} > 0] }],
  ['Array#sum', 6, -> { [1, 2, 3].sum }],
  ['Array#sum of nothing', 0, -> { [].sum }],
  ['Array#sum with a start', 10.5, -> { [1, 2].sum(7.5) }],
  ['Array#sum with a block', 12, -> { [1, 2, 3].sum { |x| x * 2 } }],
  ['Array#sum of arrays', [1, 2, 3], -> { [[1], [2, 3]].sum([]) }],
  ['Array#sum of strings', 'ab', -> { %w[a b].sum('') }],
  ['Array#sum of Floats is compensated', [1.0, 3.0, true],
   -> { [[1e100, 1.0, -1e100].sum, [3.0, 1e100, -1e100].sum, (([0.1] * 10).sum - 1).abs < (([0.1] * 10).inject(:+) - 1).abs] }],
  ['Array#sum: Integer then Float', 3.5, -> { [1, 2, 0.5].sum }],
  ['Array#sum: infinities', Float::INFINITY, -> { [1.0, Float::INFINITY, 2.0].sum }],
  ['Array#sum: opposite infinities', true, -> { [Float::INFINITY, -Float::INFINITY].sum.nan? }],
  ['Array#min_by', 'a', -> { %w[ccc a bb].min_by(&:size) }],
  ['Array#max_by', 'ccc', -> { %w[ccc a bb].max_by(&:size) }],
  ['Array#each_slice', [[1, 2], [3]], -> { [1, 2, 3].each_slice(2).to_a }],
  ['Array#each_cons', [[1, 2], [2, 3]], -> { [1, 2, 3].each_cons(2).to_a }],
  ['Array#sample', true, -> { [4, 5, 6].include?([4, 5, 6].sample) }],
  ['Array#shuffle', [1, 2, 3], -> { [3, 1, 2].shuffle.sort }],
  ['Array#rotate', [2, 3, 1], -> { [1, 2, 3].rotate }],
  ['Array#tally', { 'a' => 2, 'b' => 1 }, -> { %w[a b a].tally }],
  ['Array#zip', [[1, 3], [2, 4]], -> { [1, 2].zip([3, 4]) }],
  ['Array#product', [[1, 3], [2, 3]], -> { [1, 2].product([3]) }],
  ['Array#flatten', [1, 2, 3], -> { [1, [2, [3]]].flatten }],
  ['Array#filter_map', [2, 6], -> { [1, 2, 3].filter_map { |x| x * 2 if x.odd? } }],
  ['Array#group_by', { true => [1, 3], false => [2] }, -> { [1, 2, 3].group_by(&:odd?) }],
  ['Array#partition', [[2], [1, 3]], -> { [1, 2, 3].partition(&:even?) }],
  ['Range#step', [1, 4, 7, 10], -> { (1..10).step(3).to_a }],
  ['Range#step, end excluded', [1, 4, 7], -> { (1...10).step(3).to_a }],
  ['Range#step with a block answers the range', [[0, 5, 10], 0..10],
   -> { seen = []; result = (0..10).step(5) { |i| seen << i }; [seen, result] }],
  ['Range#step of Floats', [0.0, 0.25, 0.5, 0.75, 1.0], -> { (0.0..1.0).step(0.25).to_a }],
  ['Range#step of Floats builds up no error', [11, true], -> { steps = (0.0..1.0).step(0.1).to_a; [steps.size, (steps.last - 1.0).abs < 1e-12] }],
  ['Range#step of Floats, end excluded', [1.0, 1.5], -> { (1.0...2.0).step(0.5).to_a }],
  ['Range#step of Strings', %w[a c e], -> { ('a'..'e').step(2).to_a }],
  ['Range#%', [0, 4, 8], -> { ((0..10) % 4).to_a }],
  ['Range#sum', 55, -> { (1..10).sum }],
  ['Range#sum, end excluded', 45, -> { (1...10).sum }],
  ['Range#sum of an empty range', 0, -> { (5..1).sum }],
  ['Range#sum with a block', 110, -> { (1..10).sum { |i| i * 2 } }],
  ['Range#sum of Floats', 4.5, -> { (1.0..2.0).step(0.5).sum }],
  ['Integer#clamp', [1, 2, 3], -> { [0, 2, 9].map { |x| x.clamp(1, 3) } }],
  ['Integer#clamp with a Range', [1, 2, 3], -> { [0, 2, 9].map { |x| x.clamp(1..3) } }],
  ['Float#clamp with an open Range', [0.5, 9.5], -> { [0.5.clamp(..1.0), 9.5.clamp(1.0..)] }],
  ['Integer#digits', [4, 3, 2, 1], -> { 1234.digits }],
  ['Integer#digits of 0 and base 16', [[0], [15, 15]], -> { [0.digits, 255.digits(16)] }],
  ['Integer#fdiv', 0.5, -> { 1.fdiv(2) }],
  ['Float#fdiv', 0.75, -> { 1.5.fdiv(2) }],
  ['Float#round(n)', [3.14, 3, 0.0, 1200], -> { [3.14159.round(2), 2.5.round, 0.001.round(2), 1234.5678.round(-2)] }],
  ['Integer#round(-n) halves away from zero', [1200, 1300, -1300, 0], -> { [1234.round(-2), 1250.round(-2), -1250.round(-2), 49.round(-2)] }],
  ['Integer#floor, ceil, truncate(-n)', [1200, 1300, -1300, -1200], -> { [1299.floor(-2), 1201.ceil(-2), -1201.floor(-2), -1299.truncate(-2)] }],
  ['Integer#round(n) with n >= 0 is self', [5, 5], -> { [5.round, 5.round(2)] }],
  ['Integer#times.map', [0, 2, 4], -> { 3.times.map { |i| i * 2 } }],
  ['Integer#odd? and even?', [true, false, true, true], -> { [3.odd?, 3.even?, -2.even?, 0.even?] }],
  ['Integer#pow with a modulus', [24, 1, 3], -> { [2.pow(10, 1000), 3.pow(0, 7), (-3).pow(3, 5)] }],
  ['Integer#pow without a modulus', 1024, -> { 2.pow(10) }],
  ['Integer#gcd and lcm', [4, 24, 0], -> { [12.gcd(-8), 8.lcm(12), 0.lcm(5)] }],
  ['Hash#sum', 3, -> { { a: 1, b: 2 }.sum { |_k, v| v } }],
  ['Hash#min_by', [:b, 1], -> { { a: 2, b: 1 }.min_by { |_k, v| v } }],
  ['Hash#filter_map', [:b], -> { { a: 1, b: 2 }.filter_map { |k, v| k if v > 1 } }],
  ['Hash#any?', true, -> { { a: 1 }.any? { |_k, v| v == 1 } }],
  ['Hash#each_with_object', { 1 => :a }, -> { { a: 1 }.each_with_object({}) { |(k, v), h| h[v] = k } }],
  ['Hash#transform_values', { a: 2 }, -> { { a: 1 }.transform_values { |v| v * 2 } }],
  ['Hash#group_by', { true => [[:a, 1]], false => [[:b, 2]] }, -> { { a: 1, b: 2 }.group_by { |_k, v| v.odd? } }],
  ['String#%', '003.1', -> { '%05.1f' % 3.14159 }],
  ['String#% with an array', 'a=1', -> { '%s=%d' % ['a', 1] }],
  ['format', '  5|a  |', -> { format('%3d|%-3s|', 5, 'a') }],
  ['String#ljust', 'ab..', -> { 'ab'.ljust(4, '.') }],
  ['String#center', '**ab**', -> { 'ab'.center(6, '*') }],
  ['String#start_with?', [true, false], -> { ['hello'.start_with?('he'), 'hello'.start_with?('lo')] }],
  ['String#scan', %w[ab ab], -> { 'abxab'.scan('ab') }],
  ['String#scan does not overlap', %w[aa aa], -> { 'aaaaa'.scan('aa') }],
  ['String#scan with a block answers self', [%w[é é], 'éxé'], -> { seen = []; r = 'éxé'.scan('é') { |m| seen << m }; [seen, r] }],
  ['String#+@ and -@', [false, true, 'ab'], -> { [(+'a'.freeze).frozen?, (-'a').frozen?, (+'a') << 'b'] }],
  ['String#tr', 'hippo', -> { 'hello'.tr('el', 'ip') }],
  ['String#each_line', ["a\n", "b\n"], -> { "a\nb\n".each_line.to_a }],
  ['File.write answers the bytes written', 5, -> { File.write("#{SCRATCH}/a.txt", 'é€') }],
  ['File.read', 'é€', -> { File.read("#{SCRATCH}/a.txt") }],
  ['File.write mode: "a" appends', "one\ntwo\n", -> { File.write("#{SCRATCH}/b.txt", "one\n"); File.write("#{SCRATCH}/b.txt", "two\n", mode: 'a'); File.read("#{SCRATCH}/b.txt") }],
  ['File.write of a number', '42', -> { File.write("#{SCRATCH}/c.txt", 42); File.read("#{SCRATCH}/c.txt") }],
  ['File.readlines', [["one\n", "two\n"], %w[one two]], -> { [File.readlines("#{SCRATCH}/b.txt"), File.readlines("#{SCRATCH}/b.txt", chomp: true)] }],
  ['File.exist?', [true, false], -> { [File.exist?("#{SCRATCH}/a.txt"), File.exist?("#{SCRATCH}/none.txt")] }],
  ['File.basename with a suffix', ['b', 'b', 'b.rb', '.rb', 'c'], -> { [File.basename('/a/b.rb', '.rb'), File.basename('a/b.rb', '.*'), File.basename('a/b.rb', '.txt'), File.basename('.rb', '.rb'), File.basename('c')] }],
  ['Dir.glob', ["#{SCRATCH}/a.txt", "#{SCRATCH}/b.txt", "#{SCRATCH}/c.txt"], -> { Dir.glob("#{SCRATCH}/*.txt").sort }],
  ['sleep', true, -> { start = Time.now; sleep 0.05; Time.now - start >= 0.04 }],
  ['Set', [2, true, false], -> { s = Set.new([1, 1, 2]); [s.size, s.include?(2), s.include?(3)] }],
  ['Set#add? and delete?', [nil, Set[1, 2], nil], -> { s = Set[1]; [s.add?(1), s.add?(2), s.delete?(3)] }],
  ['Set operations', [Set[1, 2, 3], Set[2], Set[1], Set[1, 3]], -> { a = Set[1, 2]; b = Set[2, 3]; [a | b, a & b, a - b, a ^ b] }],
  ['Set comparisons', [true, true, false, true], -> { [Set[1] <= Set[1, 2], Set[1, 2].superset?(Set[2]), Set[1].disjoint?(Set[1]), Set[2, 1] == Set[1, 2]] }],
  ['Set as a Hash key and in a Set', [1, 1], -> { [{ Set[1, 2] => 1 }[Set[2, 1]], Set[Set[1], Set[1]].size] }],
  ['Set keeps the order added, Enumerable works', [[3, 1, 2], [6, 2, 4]], -> { s = [3, 1, 2, 3].to_set; [s.to_a, s.map { |x| x * 2 }] }],
  ['Set#inspect', '#<Set: {1, "a"}>', -> { Set[1, 'a'].inspect }],
  ['Struct', [1, 2], -> { p = Point.new(1, 2); [p.x, p.y] }],
  ['Struct with keyword_init', [640, 480, nil, true], -> { o = Options.new(width: 640, height: 480); [o.width, o.height, Options.new(width: 1).height, Options.keyword_init?] }],
  ['Comparable', [true, 3], -> { v = Class.new { include Comparable; attr_reader :v; def initialize(v); @v = v; end; def <=>(o); v <=> o.v; end }; [v.new(1) < v.new(2), v.new(5).clamp(v.new(1), v.new(3)).v] }],
  ['catch and throw', [5, nil], -> { [catch(:done) { 10.times { |i| throw :done, i if i == 5 }; :never }, catch { |tag| throw tag }] }],
  ['rand with a Range', true, -> { 200.times.all? { (1..6).include?(rand(1..6)) && (0.5...1.5).include?(rand(0.5...1.5)) } }],
  ['rand with a Range reaches both ends', [1, 3], -> { 300.times.map { rand(1..3) }.minmax }],
  ['rand of an empty Range', nil, -> { rand(3..1) }],
  ['Random#rand with a Range', true, -> { r = Random.new(7); 50.times.all? { (10...20).include?(r.rand(10...20)) } }],
  ['rand with an Integer as before', true, -> { srand(42); a = [rand(100), rand]; srand(42); a == [rand(100), rand] }],
  ['Integer#chr: a byte, as before', ["A", 1, "\xFF".bytes], -> { [65.chr, 255.chr.bytesize, 255.chr.bytes] }],
  ['Integer#chr: a code point beyond 255 is its UTF-8 character', ['€', '😀', 1], -> { [8364.chr, 0x1F600.chr, 8364.chr.size] }],
  ['Integer#chr with an encoding', ['é', 'é', "\xE9".bytes], -> { [233.chr(Encoding::UTF_8), 233.chr('UTF-8'), 233.chr(Encoding::BINARY).bytes] }],
  ['a singleton method defined by a block calls the Kernel method by super', '3!',
   -> { o = Object.new; o.define_singleton_method(:format) { |f, x| super(f, x) + '!' }; o.format('%d', 3) }],
  ['warn and pp', [nil, 5], -> { [warn('ruby_core_test: a warning on standard error'), pp(5)] }],
]

raising_rows [
  ['Range#step of 0', ArgumentError, "can't be 0", -> { (1..2).step(0) {} }],
  ['Range#step below 0', ArgumentError, "can't be negative", -> { (1..2).step(-1) {} }],
  ['clamp with an exclusive Range', ArgumentError, 'exclusive', -> { 5.clamp(1...3) }],
  ['clamp with min above max', ArgumentError, 'min argument', -> { 5.clamp(3, 1) }],
  ['Integer#digits of a negative', Math::DomainError, 'out of domain', -> { -1.digits }],
  ['Integer#digits in base 1', ArgumentError, 'invalid radix', -> { 5.digits(1) }],
  ['Integer#pow with a negative exponent and a modulus', RangeError, 'cannot be negative', -> { 2.pow(-1, 5) }],
  ['Integer#pow with a modulus of 0', ZeroDivisionError, 'divided by 0', -> { 2.pow(3, 0) }],
  ['Integer#chr beyond Unicode', RangeError, 'out of char range', -> { 0x110000.chr }],
  ['Integer#chr of a negative', RangeError, 'out of char range', -> { -1.chr }],
  ['Integer#chr with an unknown encoding', ArgumentError, 'unknown encoding', -> { 65.chr('EBCDIC') }],
  ['String#scan with a non-String', TypeError, 'expected String', -> { 'a'.scan(1) }],
  ['Struct with keyword_init, an unknown member', ArgumentError, 'unknown keywords: depth', -> { Options.new(depth: 1) }],
  ['Struct with keyword_init, positional members', ArgumentError, 'wrong number of arguments', -> { Options.new(1, 2) }],
  ['rand with a Range of Strings', TypeError, 'Range', -> { rand('a'..'c') }],
  ['Array#sum past the 64-bit Integers, as +', RangeError, 'overflow', -> { [2**62, 2**62].sum }],
  ['throw without catch', UncaughtThrowError, 'uncaught throw', -> { throw :nowhere }],
]
