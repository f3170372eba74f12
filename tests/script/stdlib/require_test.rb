# require, require_relative, load and __dir__ across the nested folders of fixtures/require:
# app/main.rb -> app/world/level.rb -> app/actors/enemy.rb (which requires the level back, and
# lib/shared_helper.rb through $LOAD_PATH), and bytecode compiled here by mrbc.

FIXTURES = File.expand_path('../../fixtures/require', __dir__)
SCRATCH = ENV.fetch('ZANDOR_TEST_OUTPUT')
$require_log = []
$LOAD_PATH << File.join(FIXTURES, 'lib')

assert('require answers true the first time and false afterwards') do
  assert_true require(File.join(FIXTURES, 'app/main'))
  assert_false require(File.join(FIXTURES, 'app/main.rb'))
  assert_false require(File.join(FIXTURES, 'app/world/level'))
end

assert('each file ran once, dependencies first; the circular require answered false') do
  assert_equal %w[shared_helper enemy level main], $require_log
  assert_false $circular_result
  assert_equal 42, Level.enemies.first.speed
end

assert('__dir__ is the absolute folder of the file that calls it') do
  assert_equal File.join(FIXTURES, 'app/world'), Level::FOLDER
  assert_equal File.expand_path('.', File.dirname(__FILE__)), File.expand_path(__dir__)
end

assert('$LOADED_FEATURES and $" hold the absolute paths of required files') do
  path = File.join(FIXTURES, 'app/actors/enemy.rb')
  assert_true $LOADED_FEATURES.include?(path)
  assert_same $LOADED_FEATURES, $"
  assert_same $LOAD_PATH, $:
end

assert('backtraces name the required file and line') do
  error = assert_raise(RuntimeError) { Enemy.new.fail_here }
  assert_true error.backtrace.any? { |line| line.include?('app/actors/enemy.rb:12') }, error.backtrace.inspect
end

assert('a missing feature raises LoadError naming it and the folders searched') do
  error = assert_raise(LoadError) { require 'no_such_feature' }
  assert_true error.message.include?('no_such_feature'), error.message
  assert_true error.message.include?(File.join(FIXTURES, 'lib')), error.message
  assert_true error.message.include?(__dir__), error.message
  assert_kind_of ScriptError, error
  assert_raise(LoadError, 'nothing_here') { require_relative 'nothing_here' }
  assert_raise(LoadError, 'gone.rb') { load 'gone.rb' }
end

assert('a syntax error raises SyntaxError with file:line, and is not recorded as loaded') do
  2.times do
    error = assert_raise(SyntaxError) { require File.join(FIXTURES, 'errors/broken') }
    assert_true error.message.include?('errors/broken.rb:4'), error.message
  end
end

assert('an exception while loading propagates, and a later require runs the file again') do
  $raises_runs = 0
  path = File.join(FIXTURES, 'errors/raises')
  assert_raise(ArgumentError, 'raised while loading') { require path }
  assert_raise(ArgumentError, 'raised while loading') { require path }
  assert_equal 2, $raises_runs
  assert_false $LOADED_FEATURES.include?(path + '.rb')
end

assert('load runs the file every time; require_relative resolves against this file') do
  $counter_runs = 0
  path = File.join(FIXTURES, 'errors/counter.rb')
  assert_true load(path)
  assert_true load(path)
  assert_equal 2, $counter_runs
  assert_true require_relative('../../fixtures/require/errors/counter')
  assert_false require(path)
  assert_equal 3, $counter_runs
end

assert('load searches $LOAD_PATH for a relative name not found from the working directory') do
  $require_log.clear
  assert_true load('shared_helper.rb')
  assert_equal ['shared_helper'], $require_log
end

assert('bytecode: found as name.mrb, and recognised by its header under any name') do
  source = File.join(SCRATCH, 'require_compiled.rb')
  File.open(source, 'w') { |f| f.write("$compiled_runs = ($compiled_runs || 0) + 1\ndef compiled_answer = 7\n") }
  assert_equal '', IO.popen("mrbc -o #{SCRATCH}/require_compiled.mrb #{source} 2>&1") { |io| io.read }
  File.delete(source)
  bytecode = File.open("#{SCRATCH}/require_compiled.mrb", 'rb') { |f| f.read }
  File.open("#{SCRATCH}/require_compiled.data", 'wb') { |f| f.write(bytecode) }
  begin
    $LOAD_PATH.unshift(SCRATCH)
    assert_true require('require_compiled')
    assert_equal 7, compiled_answer
    assert_true load('require_compiled.data')
    assert_equal 2, $compiled_runs
  ensure
    $LOAD_PATH.delete(SCRATCH)
  end
end

assert('damaged bytecode raises ScriptError naming the file') do
  path = File.join(SCRATCH, 'require_damaged.mrb')
  File.open(path, 'w') { |f| f.write("RITE0300" + "\0" * 40) }
  error = assert_raise(ScriptError) { load path }
  assert_true error.message.include?('require_damaged.mrb: damaged bytecode ('), error.message
end

assert('argument errors') do
  assert_raise(TypeError) { require 42 }
  assert_raise(ArgumentError) { require "a\0b" }
  assert_raise(TypeError) { load nil }
end

assert('a require that raises hands on its exception while the collector runs at every step') do
  path = File.join(SCRATCH, 'raises_under_collection.rb')
  File.open(path, 'w') { |file| file.write("raise 'raised by the file'\n") }
  interval, step = GC.interval_ratio, GC.step_ratio
  begin
    GC.interval_ratio = 1
    GC.step_ratio = 100_000
    classes = Array.new(100) do
      begin
        require path
        nil
      rescue StandardError => error
        error.class
      end
    end
  ensure
    GC.interval_ratio = interval
    GC.step_ratio = step
  end
  assert_equal [RuntimeError], classes.uniq
  assert_false $LOADED_FEATURES.include?(path)
end
