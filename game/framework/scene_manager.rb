# Holds the current scene and the event bus shared by every scene in turn, and forwards the
# frame's update and render to the current scene.
#
# Under zandor --watch (Zandor.live_reload?) an exception from the scene's update or draw does not
# end the game: the scene is paused where it was (no more updates; it is still drawn, so the last
# frame stays), the host shows the report over the game, and the next good reload resumes it.
# Elsewhere an exception goes on to the game's loop, as it always has.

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
    guarded { current_scene.draw }
  end

  def update(delta)
    return if stopped?

    guarded { current_scene.tick(delta) }
  end

  # Whether the scene is paused by an exception until the next reload.
  def stopped?
    return false if @stopped_at_reload.nil?
    return true if @stopped_at_reload == Zandor.reload_count

    @stopped_at_reload = nil
    false
  end

  private

  # The first exception stops the scene and is shown; while it is stopped, a draw that raises
  # again draws what it can, without a new report.
  def guarded
    return yield unless Zandor.live_reload?

    begin
      yield
    rescue StandardError, ScriptError => error
      return if stopped?

      @stopped_at_reload = Zandor.reload_count
      Zandor.show_error(error)
    end
  end
end
