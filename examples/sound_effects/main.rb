# Sound effects: load a WAV once, play it on a key or a click. play_sound restarts the one
# sound; play_sound_multi plays overlapping copies on a pool of channels. The pitch changes
# with the mouse's height.

init_window(800, 450, "Sound effects")
init_audio_device
set_target_fps(60)

hit = load_sound("hit.wav")
rings = [] # [x, y, age] of each sound played, drawn as a fading ring

until window_should_close?
  pitch = 2.0 - get_mouse_y / 450.0 * 1.5 # high at the top, low at the bottom
  set_sound_pitch(hit, pitch)
  if is_key_pressed?(KEY_SPACE)
    play_sound(hit)
    rings << [400, 225, 0.0]
  end
  if is_mouse_button_pressed?(MOUSE_LEFT_BUTTON)
    play_sound_multi(hit)
    rings << [get_mouse_x, get_mouse_y, 0.0]
  end
  # A tick every half second, so there is something to hear at once.
  if (get_time % 0.5) < get_frame_time
    play_sound_multi(hit)
    rings << [400, 225, 0.0]
  end
  rings.each { |ring| ring[2] += get_frame_time }
  rings.reject! { |ring| ring[2] > 1 }

  begin_drawing
  clear_background(RAYWHITE)
  rings.each do |x, y, age|
    draw_circle_lines(x, y, 20 + age * 200, fade(MAROON, 1 - age))
  end
  draw_text("Space: play_sound    click: play_sound_multi", 20, 20, 20, DARKGRAY)
  draw_text("Pitch #{pitch.round(2)} (move the mouse up and down)", 20, 50, 20, GRAY)
  draw_text("Channels playing: #{get_sounds_playing}", 20, 80, 20, GRAY)
  end_drawing
end

stop_sound_multi
unload_sound(hit)
close_audio_device
close_window
