# The global helpers: draw's bracket, exit and should_exit?, and seed_rand's discarded draws.
eval(File.read('fixtures/game/load_game.rb'), nil, 'fixtures/game/load_game.rb')

assert('draw brackets its block with begin_drawing and end_drawing and answers end_drawing') do
  log = []
  painter = Object.new
  painter.define_singleton_method(:begin_drawing) { log << :begin }
  painter.define_singleton_method(:end_drawing) { log << :end; :shown }
  result = painter.send(:draw) { log << :block }
  assert_equal [:begin, :block, :end], log
  assert_equal :shown, result
end

assert('a raising block leaves end_drawing uncalled') do
  log = []
  painter = Object.new
  painter.define_singleton_method(:begin_drawing) { log << :begin }
  painter.define_singleton_method(:end_drawing) { log << :end }
  assert_raise(RuntimeError, 'paint') { painter.send(:draw) { raise 'paint' } }
  assert_equal [:begin], log
end

assert('should_exit? is nil before exit, true after; exit only sets the flag') do
  assert_nil should_exit?
  assert_true exit
  assert_true should_exit?
  assert_true Node.new.send(:exit)
  assert_true should_exit?
  $game_finished = nil
end

# The number of draws seed_rand discarded, found by replaying the generator from one state.
def discarded_by
  srand(1234)
  yield
  marker = rand
  srand(1234)
  count = 0
  count += 1 until rand == marker || count > 200_000
  count
end

assert('seed_rand with an Integer discards exactly that many draws and leaves the clock alone') do
  clock = Time.singleton_class
  clock.alias_method(:real_now, :now)
  clock.define_method(:now) { raise 'clock read' }
  begin
    [0, 1, 7, 1234].each { |seed| assert_equal seed, discarded_by { seed_rand(seed) } }
  ensure
    clock.alias_method(:now, :real_now)
  end
end

assert('seed_rand without a seed counts the last five digits of the time, read backwards') do
  clock = Time.singleton_class
  clock.alias_method(:real_now, :now)
  cases = { 1_700_000_120 => 2100, 1_765_432_198 => 89123, 1_765_400_000 => 0, 1_765_401_230 => 3210 }
  begin
    cases.each do |seconds, expected|
      fake = Object.new
      fake.define_singleton_method(:to_i) { seconds }
      clock.define_method(:now) { fake }
      assert_equal expected, discarded_by { seed_rand }, "time #{seconds}"
    end
  ensure
    clock.alias_method(:now, :real_now)
  end
end
