# A one-shot timer in the node tree: when its length has passed it triggers its event and/or
# runs its block, then removes itself. Pausing an ancestor pauses the timer.

class Delay < Node
  attr_reader :length, :event, :timer

  def initialize(length:, event: nil, &block)
    @event = event
    @block = block
    @length = length
    @timer = 0
  end

  def update(delta)
    @timer += delta
    return unless @timer >= @length

    trigger(@event) unless @event.nil?
    @block.call unless @block.nil?
    remove_self
  end

  # Cancels the timer without firing.
  def clear
    remove_self
  end
end
