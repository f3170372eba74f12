# The event bus: listeners keyed by event and listener id, called in registration order.
# One bus lives in the scene manager for the whole run; scene switches never clear it.

class Events
  attr_reader :events

  def initialize
    @events = {}
  end

  # Registers the block under `id` for `event`. The same id again replaces its callback but keeps
  # its place in the order. A once-listener is removed just before its callback runs.
  def add_listener(event:, id:, once: false, &block)
    raise 'must specify id' unless id
    raise 'must specify callback' unless block

    @events[event] = {} if @events[event].nil?
    @events[event][id] = [block, once]
  end

  def remove_listener(event:, id:)
    @events[event].delete(id)
  end

  # Calls the listeners present when the walk starts: Hash#each walks copies of the keys and
  # values, so listeners added by a callback wait for the next trigger and listeners removed by
  # a callback still run in this one.
  def trigger(event)
    return nil unless @events.has_key?(event)

    @events[event].each do |id, (callback, once)|
      remove_listener(event: event, id: id) if once
      callback.call
    end
  end
end
