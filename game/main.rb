# Entry of the script image. The game arrives with its framework and scenes.
puts "Brell #{ZANDOR_VERSION}"
