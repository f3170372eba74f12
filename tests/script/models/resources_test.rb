# Image, Texture2D, Font, Sound and Music as made with new: descriptive fields only.

assert('Image.new mirrors its four fields; data of an image without pixels is empty') do
  image = Image.new(4, 4, 1, 7)
  assert_equal [4, 4, 1, 7], [image.width, image.height, image.mipmaps, image.format]
  assert_equal({ width: 4, height: 4, mipmaps: 1, format: 7 }, image.to_h)
  assert_equal [], image.data
  assert_equal [], Image.new(0, 5, 1, 7).data
  assert_raise(ArgumentError) { image.data(1) }
  assert_equal(-1, Image.new(1, 1, 1, 1).send(:width=, 4294967295))
end

assert('Texture2D ids are unsigned 32-bit') do
  texture = Texture2D.new(-1, 16, 16, 1, 7)
  assert_equal 4294967295, texture.id
  assert_equal({ id: 4294967295, width: 16, height: 16, mipmaps: 1, format: 7 }, texture.to_h)
  assert_equal 4294967295, texture.send(:id=, -1)
  assert_equal(-1, texture.id)
  assert_equal(-1, texture.send(:width=, 4294967295))
end

assert('Font.new fills the three numbers') do
  font = Font.new(20, 95, 4)
  assert_equal({ base_size: 20, chars_count: 95, chars_padding: 4 }, font.to_h)
  assert_equal [:base_size, :chars_count, :chars_padding], font.to_h.keys
  assert_raise(ArgumentError) { Font.new(20, 95) }
end

assert('Sound and Music counts are unsigned, looping is a truth value') do
  assert_equal 4294967295, Sound.new(-1).sample_count
  assert_equal({ sample_count: 4294967295 }, Sound.new(-1).to_h)
  assert_raise(ArgumentError) { Sound.new(1, 2) }
  assert_false Music.new(MUSIC_AUDIO_OGG, nil, 100).looping
  assert_true Music.new(2, 0, 100).looping
  music = Music.new(1, true, 5)
  assert_equal({ context_type: 1, looping: true, sample_count: 5 }, music.to_h)
  assert_true music.send(:looping=, 'yes')
  assert_true music.looping
  assert_false music.send(:looping=, nil)
  assert_equal 4294967295, music.send(:sample_count=, -1)
end

assert('music context constants') do
  names = %w[MUSIC_AUDIO_NONE MUSIC_AUDIO_WAV MUSIC_AUDIO_OGG MUSIC_AUDIO_FLAC MUSIC_AUDIO_MP3
             MUSIC_MODULE_XM MUSIC_MODULE_MOD]
  assert_equal (0..6).to_a, names.map { |name| Object.const_get(name) }
end

assert('images made by new and their collection') do
  300.times { Image.new(2, 2, 1, 7) }
  image = Image.new(1, 1, 1, 7)
  image.send(:initialize, 3, 3, 1, 7)
  GC.start
  assert_equal 3, image.width
end
