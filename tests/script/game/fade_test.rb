# Fades: the alpha of the shared BLACK, the end with its callback and removal, and what a fade
# covers. The alpha mirror keeps the whole value; only its low 8 bits reach the drawn colour.
eval(File.read('fixtures/game/load_game.rb'), nil, 'fixtures/game/load_game.rb')
init_window(1280, 720, 'Brell fade tests')

def run(fade, deltas)
  parent = Node.new
  parent.add_child(fade)
  deltas.map do |delta|
    fade.tick(delta)
    [BLACK.alpha, parent.children.include?(fade)]
  end
end

assert('a fade covers the whole window with BLACK itself') do
  fade = FadeOut.new(0.5) {}
  assert_same BLACK, fade.instance_variable_get(:@colour)
  rect = fade.instance_variable_get(:@rectangle)
  assert_equal [0.0, 0.0, 1280.0, 720.0], [rect.x, rect.y, rect.width, rect.height]
end

assert('FadeOut 0.5 with deltas 0.25: alpha 127, then 255 with the callback and the removal') do
  calls = 0
  fade = FadeOut.new(0.5) { calls += 1 }
  assert_equal [[127, true], [255, false]], run(fade, [0.25, 0.25])
  assert_equal 1, calls
end

assert('FadeIn 0.5 with deltas 0.25: alpha 127, then 0 with the callback and the removal') do
  calls = 0
  fade = FadeIn.new(0.5) { calls += 1 }
  assert_equal [[127, true], [0, false]], run(fade, [0.25, 0.25])
  assert_equal 1, calls
end

assert('FadeOut with deltas 0.3: alpha 153, then 306 in the ending update (50 in the colour)') do
  fade = FadeOut.new(0.5) {}
  assert_equal [[153, true], [306, false]], run(fade, [0.3, 0.3])
  assert_equal 50, 306 & 0xff
end

assert('FadeIn overshoots below 0 in its last update') do
  fade = FadeIn.new(0.5) {}
  assert_equal [[102, true], [-51, false]], run(fade, [0.3, 0.3])
end

assert('the callback runs while the fade is still a child') do
  parent = Node.new
  seen = nil
  fade = FadeOut.new(0.1) { seen = parent.children.include?(fade) }
  parent.add_child(fade)
  fade.tick(0.2)
  assert_true seen
  assert_equal [], parent.children
end

assert('a fade without a block raises "must specify callback"') do
  assert_raise(RuntimeError, 'must specify callback') { FadeIn.new(0.5) }
  assert_raise(RuntimeError, 'must specify callback') { FadeOut.new(0.5) }
end

assert('two fades at once share BLACK: the later update of the frame wins') do
  parent = Node.new
  fade_in = FadeIn.new(1) {}
  fade_out = FadeOut.new(1) {}
  parent.add_child(fade_in)
  parent.add_child(fade_out)
  parent.tick(0.25)
  assert_equal 63, BLACK.alpha
  assert_equal 63, fade_in.instance_variable_get(:@colour).alpha
end

assert('a paused parent stops the fade') do
  parent = Node.new
  fade = FadeOut.new(0.5) {}
  parent.add_child(fade)
  parent.pause
  parent.tick(1)
  assert_equal [fade], parent.children
end

assert('render draws the rectangle in the colour it holds') do
  drawn = []
  fade = FadeOut.new(0.5) {}
  fade.define_singleton_method(:draw_rectangle_rec) { |rect, colour| drawn << [rect.to_h, colour] }
  fade.render
  assert_equal [[{ x: 0.0, y: 0.0, width: 1280.0, height: 720.0 }, BLACK]], drawn
  assert_same BLACK, drawn[0][1]
end
BLACK.alpha = 255
