# The score: one per :hit, drawn at (300, 300) in size 20.
eval(File.read('fixtures/game/load_game.rb'), nil, 'fixtures/game/load_game.rb')
init_window(1280, 720, 'Brell score tests')

def drawn_text(score)
  texts = []
  score.define_singleton_method(:draw_text) { |*args| texts << args }
  score.render
  texts
end

assert('before any hit "0" is drawn at (300, 300), size 20, RAYWHITE') do
  score = Score.new
  assert_equal [['0', 300, 300, 20, RAYWHITE]], drawn_text(score)
end

assert('three :hit events give "3", whichever triggered them') do
  scene = SceneManager.new(Scene.new).current_scene
  score = Score.new
  scene.add_child(score)
  3.times { scene.trigger(:hit) }
  assert_equal '3', drawn_text(score)[0][0]
  assert_equal 4, score.increment
end

assert('the score draws for real without failing') do
  score = Score.new
  begin_drawing
  score.draw
  end_drawing
  assert_nil score.update(0.1)
end
