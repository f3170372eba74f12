# Files that load one another without end, and chains of files longer than the bound on nested
# loads, end with SystemStackError naming the chain, instead of overflowing the C stack; loads
# and requires that end are not limited by it. The cases run in one process: each must leave
# the interpreter as it found it.

SCRATCH = File.join(ENV.fetch('ZANDOR_TEST_OUTPUT'), 'load_depth')
Dir.mkdir(SCRATCH) unless Dir.exist?(SCRATCH)

def write_script(name, text)
  path = File.join(SCRATCH, name)
  File.open(path, 'w') { |file| file.write(text) }
  path
end

# The SystemStackError an endless load raises; the interpreter carries on afterwards.
def endless(path)
  error = assert_raise(SystemStackError) { load path }
  assert_true load(write_script('after.rb', "$after = :ran\n"))
  error.message
end

assert('a file that loads itself: the message names it and the loop') do
  path = write_script('self_loader.rb', "load __FILE__\n")
  message = endless(path)
  assert_true message.include?('stack level too deep'), message
  assert_true message.include?('nested 200 files deep'), message
  assert_true message.include?('a file loads itself'), message
  assert_true message.include?("#{path} -> #{path}"), message
  assert_true message.include?(' -> ... -> '), "a long chain is shortened: #{message}"
  assert_true message.size < 2000, "shortened: #{message.size} characters"
end

assert('two files that load each other') do
  ping = write_script('ping.rb', "load File.join(__dir__, 'pong.rb')\n")
  pong = write_script('pong.rb', "load File.join(__dir__, 'ping.rb')\n")
  message = endless(ping)
  assert_true message.include?('files load each other'), message
  assert_true message.include?("#{ping} -> #{pong} -> #{ping}") || message.include?("#{pong} -> #{ping} -> #{pong}"), message
end

assert('a chain of 450 files, each requiring the next, stops at the bound and can be required again') do
  450.times do |i|
    write_script("link_#{i}.rb", i == 449 ? "$chain_end = true\n" : "require_relative 'link_#{i + 1}'\n")
  end
  error = assert_raise(SystemStackError) { require File.join(SCRATCH, 'link_0') }
  assert_true error.message.include?('link_0.rb -> '), error.message
  assert_true error.message.include?('link_19'), "the last links: #{error.message}"
  assert_nil $chain_end
  # Nothing of the broken chain is recorded as required; the last 150 links load
  assert_false $LOADED_FEATURES.include?(File.join(SCRATCH, 'link_1.rb'))
  assert_true require(File.join(SCRATCH, 'link_300'))
  assert_true $chain_end
end

assert('loads that end are not limited: a file loading itself 150 times, a required file requiring itself') do
  $self_loads = 0
  path = write_script('counted.rb', "$self_loads += 1\nload __FILE__ if $self_loads < 150\n")
  assert_true load(path)
  assert_equal 150, $self_loads
  path = write_script('requires_itself.rb', "$requires_itself = require(__FILE__)\n")
  assert_true require(path)
  assert_false $requires_itself
end
