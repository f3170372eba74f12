# OptParser: long, short and inline forms, bare and negated boolean flags, defaults, the value
# blocks, the arguments that are not options, and malformed values.

def game_options(seen = nil)
  OptParser.new do |opts|
    opts.on(:width, :int, 640) { |value| seen << [:width, value] if seen }
    opts.on(:scale, :float, 1.0)
    opts.on(:name, :string, 'player')
    opts.on(:fullscreen, :bool, false) { |value| seen << [:fullscreen, value] if seen }
    opts.on(:data, :object, nil)
  end
end

assert('defaults when nothing is given') do
  parser = game_options
  assert_equal [], parser.parse([])
  assert_equal({width: 640, scale: 1.0, name: 'player', fullscreen: false, data: nil}, parser.opts)
end

assert('every way of writing a value') do
  cases = [
    [%w[--width 800],           :width, 800],
    [%w[--width=800],           :width, 800],
    [%w[-w 800],                :width, 800],
    [%w[-w800],                 :width, 800],
    [%w[-w=800],                :width, 800],
    [%w[--width -5],            :width, -5],
    [%w[--scale 2.5],           :scale, 2.5],
    [%w[--scale=3],             :scale, 3.0],
    [%w[-s 0.5],                :scale, 0.5],
    [%w[--name Ada],            :name, 'Ada'],
    [['--name', 'two words'],   :name, 'two words'],
    [%w[--name=],               :name, ''],
    [%w[--fullscreen],          :fullscreen, true],
    [%w[-f],                    :fullscreen, true],
    [%w[--no-fullscreen],       :fullscreen, false],
    [%w[--fullscreen=false],    :fullscreen, false],
    [%w[--fullscreen=yes],      :fullscreen, true],
    [%w[--data [1,2]],          :data, [1, 2]],
    [['--data', '{"a":1}'],     :data, {'a' => 1}],
    [%w[--data 7],              :data, 7],
    [%w[--data level1],         :data, 'level1'],
  ]
  cases.each do |args, name, expected|
    parser = game_options
    parser.parse(args)
    assert_equal expected, parser.opts[name], args.inspect
  end
end

assert('the blocks run with each value given; a later value wins') do
  seen = []
  parser = game_options(seen)
  parser.parse(%w[--width 1 --fullscreen -w 2])
  assert_equal [[:width, 1], [:fullscreen, true], [:width, 2]], seen
  assert_equal 2, parser.opts[:width]
end

assert('what is not an option is answered and goes to the unknown block; args are unchanged') do
  rest_seen = nil
  parser = game_options
  parser.unknown { |rest| rest_seen = rest }
  args = %w[level1.json --width 800 --mystery -z extra -- --name not-an-option]
  assert_equal %w[level1.json --mystery -z extra --name not-an-option], parser.parse(args)
  assert_equal %w[level1.json --mystery -z extra --name not-an-option], rest_seen
  assert_equal 800, parser.opts[:width]
  assert_equal 'player', parser.opts[:name]
  assert_equal 9, args.size
end

assert('a malformed or missing value raises OptParser::Error with a clear message') do
  cases = [
    [%w[--width wide],      '--width expects an integer, not "wide"'],
    [%w[--width 12px],      '--width expects an integer'],
    [%w[-w 1.5],            '-w expects an integer'],
    [%w[--scale big],       '--scale expects a number, not "big"'],
    [%w[--fullscreen=maybe], '--fullscreen expects true or false'],
    [%w[--width],           '--width needs a value'],
  ]
  cases.each do |args, message|
    error = assert_raise(OptParser::Error, message) { game_options.parse(args) }
    assert_kind_of ArgumentError, error
  end
end

assert('an unknown option type is refused when declared') do
  assert_raise(ArgumentError, 'unknown option type') { OptParser.new { |o| o.on(:x, :integer, 0) } }
end
