# The frame loop: update the current scene, then paint it, until the window closes or the game
# asks to exit. Then the current scene is torn down and the window closed.

seed_rand
scene_manager = SceneManager.new(MainMenu.new)

until window_should_close? || should_exit?
  delta = get_frame_time
  scene_manager.update(delta)
  draw { scene_manager.render }
end

scene_manager.current_scene.teardown
close_window
