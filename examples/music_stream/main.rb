# Music streaming: the tune is decoded a little at a time while it plays, so a long piece costs
# little memory. update_music_stream must run every frame to keep the stream fed.
# Space pauses and resumes, R restarts, Up and Down change the volume.
# tune.ogg is made by make_tune.py.

init_window(800, 450, "Music stream")
init_audio_device
set_target_fps(60)

music = load_music_stream("tune.ogg")
play_music_stream(music)
volume = 0.8
paused = false

until window_should_close?
  update_music_stream(music)
  if is_key_pressed?(KEY_SPACE)
    paused = !paused
    paused ? pause_music_stream(music) : resume_music_stream(music)
  end
  if is_key_pressed?(KEY_R)
    stop_music_stream(music)
    play_music_stream(music)
  end
  volume = (volume + 0.1).clamp(0.0, 1.0) if is_key_pressed?(KEY_UP)
  volume = (volume - 0.1).clamp(0.0, 1.0) if is_key_pressed?(KEY_DOWN)
  set_music_volume(music, volume)

  played = get_music_time_played(music)
  length = get_music_time_length(music)

  begin_drawing
  clear_background(RAYWHITE)
  draw_text("Playing tune.ogg#{paused ? ' (paused)' : ''}", 200, 150, 24, DARKGRAY)
  draw_rectangle(200, 200, 400, 12, LIGHTGRAY)
  draw_rectangle(200, 200, (400 * played / length).to_i, 12, MAROON)
  draw_rectangle_lines(200, 200, 400, 12, GRAY)
  draw_text(format("%.1f / %.1f s", played, length), 200, 220, 20, GRAY)
  draw_text("Volume #{(volume * 100).round}%", 500, 220, 20, GRAY)
  draw_text("Space pause, R restart, Up/Down volume", 200, 300, 20, DARKGRAY)
  end_drawing
end

unload_music_stream(music)
close_audio_device
close_window
