# ENV: reading, writing and deleting variables of this process, the Hash-like readers, and the
# argument checks.

assert('set, read, overwrite and delete a variable') do
  ENV['ZANDOR_ENV_TEST'] = 'one'
  assert_equal 'one', ENV['ZANDOR_ENV_TEST']
  assert_equal 'two', (ENV['ZANDOR_ENV_TEST'] = 'two')
  assert_equal 'two', ENV['ZANDOR_ENV_TEST']
  assert_equal 'two', ENV.delete('ZANDOR_ENV_TEST')
  assert_nil ENV['ZANDOR_ENV_TEST']
  assert_nil ENV.delete('ZANDOR_ENV_TEST')
  assert_equal :none, ENV.delete('ZANDOR_ENV_TEST') { :none }
end

assert('assigning nil deletes; an empty value is kept') do
  ENV['ZANDOR_ENV_TEST'] = ''
  assert_equal '', ENV['ZANDOR_ENV_TEST']
  assert_true ENV.key?('ZANDOR_ENV_TEST')
  ENV['ZANDOR_ENV_TEST'] = nil
  assert_false ENV.key?('ZANDOR_ENV_TEST')
end

assert('variables from the parent process are visible (the test runner sets these)') do
  assert_equal 'dummy', ENV['SDL_AUDIODRIVER']
  assert_true ENV.fetch('ZANDOR_TEST_OUTPUT').start_with?('/')
end

assert('fetch: the value, the default, the block, or KeyError') do
  ENV['ZANDOR_ENV_TEST'] = 'set'
  assert_equal 'set', ENV.fetch('ZANDOR_ENV_TEST', 'default')
  ENV.delete('ZANDOR_ENV_TEST')
  assert_equal 'default', ENV.fetch('ZANDOR_ENV_TEST', 'default')
  assert_equal 'ZANDOR_ENV_TEST!', ENV.fetch('ZANDOR_ENV_TEST') { |name| name + '!' }
  assert_raise(KeyError, 'ZANDOR_ENV_TEST') { ENV.fetch('ZANDOR_ENV_TEST') }
end

assert('keys, values, each, to_h, size and inspect agree with each other') do
  ENV['ZANDOR_ENV_A'] = 'a value'
  ENV['ZANDOR_ENV_B'] = 'b=value'
  hash = ENV.to_h
  assert_equal 'a value', hash['ZANDOR_ENV_A']
  assert_equal 'b=value', hash['ZANDOR_ENV_B']
  assert_equal hash.keys.sort, ENV.keys.sort
  assert_equal hash.values.sort, ENV.values.sort
  assert_equal hash.size, ENV.size
  assert_equal hash, ENV.to_hash
  seen = {}
  ENV.each { |name, value| seen[name] = value }
  assert_equal hash, seen
  assert_true ENV.include?('ZANDOR_ENV_A') && ENV.has_key?('ZANDOR_ENV_B')
  assert_true ENV.inspect.include?('"ZANDOR_ENV_B"=>"b=value"')
  assert_equal ['ZANDOR_ENV_A'], ENV.select { |name, _| name == 'ZANDOR_ENV_A' }.map(&:first)
  ENV.delete('ZANDOR_ENV_A')
  ENV.delete('ZANDOR_ENV_B')
end

assert('a non-String name or value raises TypeError') do
  [[:HOME], [nil], [42]].each do |args|
    assert_raise(TypeError) { ENV[*args] }
    assert_raise(TypeError) { ENV[args.first] = 'x' }
  end
  assert_raise(TypeError) { ENV['ZANDOR_ENV_TEST'] = 42 }
  assert_raise(TypeError) { ENV['ZANDOR_ENV_TEST'] = :symbol }
end

assert('a name with "=" or a NUL byte, an empty name or a value with a NUL raises ArgumentError') do
  ['A=B', "A\0B", ''].each do |name|
    assert_raise(ArgumentError) { ENV[name] }
    assert_raise(ArgumentError) { ENV[name] = 'x' }
    assert_raise(ArgumentError) { ENV.delete(name) }
  end
  assert_raise(ArgumentError) { ENV['ZANDOR_ENV_TEST'] = "a\0b" }
  assert_nil ENV['ZANDOR_ENV_TEST']
end
