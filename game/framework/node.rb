# The base of everything in a scene: an ordered list of children, a parent link and a pause flag.
# The frame walks the tree twice, `tick` then `draw`, both in pre-order. Fields are created
# lazily, so subclasses write their own `initialize` without calling super.

class Node
  attr_writer :children
  attr_accessor :parent, :paused

  def children
    @children = [] if @children.nil?
    @children
  end

  # Every descendant, depth-first: each child followed by its own descendants.
  def all_children
    children.flat_map { |child| [child] + child.all_children }
  end

  def add_child(object)
    object.parent = self
    children << object
    object.add_child_callback
  end

  # Runs right after the node is attached, when it can already reach its scene.
  def add_child_callback
    nil
  end

  def scene
    @parent.scene
  end

  def remove_child(object)
    object.teardown
    children.delete(object)
  end

  def remove_self
    parent.remove_child(self)
  end

  def paused?
    @paused = false if @paused.nil?
    @paused
  end

  def pause
    @paused = true
    children.each(&:pause)
  end

  def unpause
    @paused = false
    children.each(&:unpause)
  end

  # Paints this node, then its children over it. Pausing does not hide anything.
  def draw
    render
    children.each(&:draw)
  end

  def render
    nil
  end

  # Array#each re-reads the length at every step: a child added during the walk ticks in this
  # frame, and the sibling after a child that removes itself is skipped for this frame.
  def tick(delta)
    return if paused?

    update(delta)
    children.each { |child| child.tick(delta) }
  end

  def update(delta)
    nil
  end

  def teardown
    nil
  end

  # Bus registrations are keyed by the node's object_id: one listener per node and event.
  def add_listener(event, once: false, &block)
    scene.manager.events.add_listener(event: event, id: object_id, once: once) { block.call }
  end

  def remove_listener(event)
    scene.manager.events.remove_listener(event: event, id: object_id)
  end

  def trigger(event)
    scene.manager.events.trigger(event)
  end
end
