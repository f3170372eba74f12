# Buttons: hover, firing once on a press over them, colours and the label's place. The pointer
# and the mouse button are played by the test through the button's own input queries; the
# end-to-end tests click for real.
eval(File.read('fixtures/game/load_game.rb'), nil, 'fixtures/game/load_game.rb')
init_window(1280, 720, 'Brell button tests')

# Gives a button a pointer and a left button the test controls.
module FakePointer
  attr_accessor :pointer, :pressed

  def get_mouse_position
    Vector2.new(*(pointer || [0, 0]))
  end

  def is_mouse_button_pressed?(button)
    button == MOUSE_LEFT_BUTTON && pressed == true
  end
end

# Records what a button draws.
module RecordShapes
  def drawn
    @drawn ||= []
  end

  def draw_rectangle_rec(rect, colour)
    drawn << [:fill, rect.to_h, colour]
  end

  def draw_rectangle_lines_ex(rect, thickness, colour)
    drawn << [:border, rect.to_h, thickness, colour]
  end

  def draw_text(text, x, y, size, colour)
    drawn << [:text, text, x, y, size, colour]
  end
end

def button_in_scene(text = 'Play', y = 500, event = 'play-pressed')
  scene = SceneManager.new(Scene.new).current_scene
  button = Button.new(text, 490, y, 300, 50, event)
  button.extend(FakePointer, RecordShapes)
  scene.add_child(button)
  fired = []
  listener = Node.new
  scene.add_child(listener)
  listener.add_listener(event) { fired << event }
  [scene, button, fired]
end

assert('the colour constants') do
  assert_equal Colour.new(244, 244, 244, 255), Button::BACKGROUND_COLOUR
  assert_equal Colour.new(204, 204, 204, 255), Button::BACKGROUND_HOVER_COLOUR
  assert_equal Colour.new(158, 158, 158, 255), Button::BORDER_COLOUR
  assert_equal Colour.new(130, 130, 130, 255), Button::BORDER_HOVER_COLOUR
  assert_equal Colour.new(33, 33, 33, 255), Button::TEXT_COLOUR
end

assert('label positions: "Play" at (606, 510), "Leave the Game" at (521, 580), size 30') do
  [['Play', 500, 606, 510], ['Leave the Game', 570, 521, 580]].each do |text, y, label_x, label_y|
    _scene, button, = button_in_scene(text, y)
    button.render
    fill, border, label = button.drawn
    assert_equal [:fill, { x: 490.0, y: y.to_f, width: 300.0, height: 50.0 }, Button::BACKGROUND_COLOUR], fill
    assert_equal [:border, fill[1], 2, Button::BORDER_COLOUR], border
    assert_equal [:text, text, 30, Button::TEXT_COLOUR], [label[0], label[1], label[4], label[5]]
    assert_equal [label_x, label_y], [label[2].to_i, label[3].to_i]
  end
end

assert('a press outside the button does nothing; hovering alone fires nothing') do
  scene, button, fired = button_in_scene
  button.pointer = [100, 100]
  button.pressed = true
  scene.tick(0.016)
  assert_equal [], fired
  button.pressed = false
  button.pointer = [640, 525]
  scene.tick(0.016)
  assert_equal [], fired
  assert_true button.hover?
end

assert('the draw uses the hover state of the last update') do
  scene, button, = button_in_scene
  button.pointer = [640, 525]
  button.render
  assert_same Button::BACKGROUND_COLOUR, button.drawn[0][2]
  scene.tick(0.016)
  button.drawn.clear
  button.render
  assert_same Button::BACKGROUND_HOVER_COLOUR, button.drawn[0][2]
  assert_same Button::BORDER_HOVER_COLOUR, button.drawn[1][3]
  button.pointer = [0, 0]
  scene.tick(0.016)
  assert_same Button::BACKGROUND_COLOUR, button.background_colour
end

assert('a press over the button fires its event once; it then stays in hover colours') do
  scene, button, fired = button_in_scene
  button.pointer = [490, 500] # the corner counts as inside
  button.pressed = true
  scene.tick(0.016)
  assert_equal ['play-pressed'], fired
  scene.tick(0.016)
  button.pointer = [0, 0]
  button.pressed = false
  scene.tick(0.016)
  assert_equal ['play-pressed'], fired
  assert_true button.hover?
  assert_same Button::BACKGROUND_HOVER_COLOUR, button.background_colour
end

assert('a paused button does not fire') do
  scene, button, fired = button_in_scene
  button.pause
  button.pointer = [640, 525]
  button.pressed = true
  scene.tick(0.016)
  assert_equal [], fired
end

assert('text_width is 17 pixels per character') do
  assert_equal 68, Button.new('Play', 0, 0, 1, 1, :x).text_width
  assert_equal 238, Button.new('Leave the Game', 0, 0, 1, 1, :x).text_width
end
