# The event bus: order of listeners, once-listeners, and what a walk sees when its callbacks
# change the listeners.
eval(File.read('fixtures/game/load_game.rb'), nil, 'fixtures/game/load_game.rb')

assert('a new bus holds no events; trigger of an unknown event calls nothing and answers nil') do
  bus = Events.new
  assert_equal({}, bus.events)
  assert_nil bus.trigger(:nothing)
end

assert('add_listener answers the stored pair; trigger calls in registration order and answers the hash') do
  bus = Events.new
  calls = []
  block = proc { calls << :a }
  pair = bus.add_listener(event: :x, id: 1, &block)
  assert_equal [block, false], pair
  bus.add_listener(event: :x, id: 2, once: true) { calls << :b }
  result = bus.trigger(:x)
  assert_equal [:a, :b], calls
  assert_same bus.events[:x], result
  assert_equal [1], result.keys
end

assert('an event whose listeners are all gone keeps its empty hash') do
  bus = Events.new
  callback = proc {}
  bus.add_listener(event: :x, id: 1, &callback)
  assert_equal [callback, false], bus.remove_listener(event: :x, id: 1)
  assert_equal({}, bus.trigger(:x))
  assert_nil bus.remove_listener(event: :x, id: 1)
end

assert('the same id twice keeps one listener, the second callback, at the first place') do
  bus = Events.new
  calls = []
  bus.add_listener(event: :x, id: :a) { calls << :first }
  bus.add_listener(event: :x, id: :b) { calls << :b }
  bus.add_listener(event: :x, id: :a) { calls << :second }
  bus.trigger(:x)
  assert_equal [:second, :b], calls
end

assert('an id removed and added again goes to the end') do
  bus = Events.new
  calls = []
  %w[A B C].each { |id| bus.add_listener(event: :x, id: id) { calls << id } }
  bus.remove_listener(event: :x, id: 'A')
  bus.add_listener(event: :x, id: 'A') { calls << 'A' }
  bus.trigger(:x)
  assert_equal %w[B C A], calls
end

assert('a once-listener runs once and is gone before its callback runs') do
  bus = Events.new
  calls = 0
  seen = nil
  bus.add_listener(event: :x, id: 1, once: true) do
    calls += 1
    seen = bus.events[:x].key?(1)
    bus.trigger(:x) # re-entrant: must not call it again
  end
  bus.trigger(:x)
  bus.trigger(:x)
  assert_equal 1, calls
  assert_false seen
end

assert('a once-listener whose callback raises is not left registered') do
  bus = Events.new
  bus.add_listener(event: :x, id: 1, once: true) { raise 'boom' }
  assert_raise(RuntimeError, 'boom') { bus.trigger(:x) }
  assert_equal({}, bus.events[:x])
end

assert('an exception from a callback stops the walk') do
  bus = Events.new
  calls = []
  bus.add_listener(event: :x, id: 1) { raise ArgumentError, 'first' }
  bus.add_listener(event: :x, id: 2) { calls << 2 }
  assert_raise(ArgumentError, 'first') { bus.trigger(:x) }
  assert_equal [], calls
end

assert('a listener added during a walk is first called by the next trigger') do
  bus = Events.new
  calls = []
  bus.add_listener(event: :x, id: 1) do
    calls << 1
    bus.add_listener(event: :x, id: 2) { calls << 2 }
  end
  bus.trigger(:x)
  assert_equal [1], calls
  bus.trigger(:x)
  assert_equal [1, 1, 2], calls
end

assert('a listener removed during a walk still runs in that walk, not in the next') do
  bus = Events.new
  calls = []
  bus.add_listener(event: :x, id: 1) do
    calls << 1
    bus.remove_listener(event: :x, id: 2) if bus.events[:x].key?(2)
  end
  bus.add_listener(event: :x, id: 2) { calls << 2 }
  bus.trigger(:x)
  assert_equal [1, 2], calls
  bus.trigger(:x)
  assert_equal [1, 2, 1], calls
end

assert('event keys compare by value: separately built arrays and strings find the same entry') do
  bus = Events.new
  node = Object.new
  other = Object.new
  calls = []
  bus.add_listener(event: [node, :hit], id: 1) { calls << :node }
  bus.add_listener(event: 'play-pressed', id: 1) { calls << :string }
  bus.trigger([node, :hit])
  bus.trigger(['play', 'pressed'].join('-'))
  assert_nil bus.trigger([other, :hit])
  assert_nil bus.trigger([node, :reverse])
  assert_equal [:node, :string], calls
end

assert('add_listener checks the id before the callback') do
  bus = Events.new
  assert_raise(RuntimeError, 'must specify id') { bus.add_listener(event: :x, id: nil) }
  assert_raise(RuntimeError, 'must specify id') { bus.add_listener(event: :x, id: false) {} }
  assert_raise(RuntimeError, 'must specify callback') { bus.add_listener(event: :x, id: 1) }
  assert_equal({}, bus.events)
  assert_raise(ArgumentError) { bus.add_listener(id: 1) {} }
end

assert('remove_listener of an event never registered is a NoMethodError') do
  assert_raise(NoMethodError) { Events.new.remove_listener(event: :never, id: 1) }
end
