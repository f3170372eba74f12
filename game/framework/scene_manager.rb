# Holds the current scene and the event bus shared by every scene in turn, and forwards the
# frame's update and render to the current scene.

class SceneManager
  attr_reader :events, :current_scene

  def initialize(scene)
    @events = Events.new
    switch_to(scene)
  end

  # Tears the old scene down, then makes the new one current and builds it, so that its nodes
  # reach the bus while they are added. Safe in the middle of the old scene's tick.
  def switch_to(new_scene)
    @current_scene.teardown if @current_scene
    @current_scene = new_scene
    new_scene.manager = self
    new_scene.setup
  end

  def render
    current_scene.draw
  end

  def update(delta)
    current_scene.tick(delta)
  end
end
