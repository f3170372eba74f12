# The root node of one screen. It is its own scene, and it reaches the bus through the manager
# that made it current.

class Scene < Node
  attr_accessor :manager

  def scene
    self
  end

  # Builds the scene's nodes; runs once the manager is set.
  def setup
    nil
  end

  def teardown
    all_children.each(&:teardown)
  end
end
