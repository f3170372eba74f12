# File helpers and random values: text files written and read back, existence, path names,
# directory listings, and the bounds of get_random_value. Runs in the scratch directory.

set_trace_log_level(LOG_ERROR)   # the failures below warn, as the loaders do
SCRATCH = File.join(ENV['ZANDOR_TEST_OUTPUT'], 'file_helpers')
Dir.mkdir(SCRATCH) unless Dir.exist?(SCRATCH)

def scratch(name) = File.join(SCRATCH, name)

assert('save_file_text then load_file_text gives the text back, replacing the file') do
  text = "first line\nsecond line, ünïcode\n"
  assert_true save_file_text(scratch('notes.txt'), text)
  assert_equal text, load_file_text(scratch('notes.txt'))
  assert_true save_file_text(scratch('notes.txt'), 'short')
  assert_equal 'short', load_file_text(scratch('notes.txt'))
  assert_true save_file_text(scratch('empty.txt'), '')
  assert_equal '', load_file_text(scratch('empty.txt'))
end

assert('a file that cannot be read or written answers "" and false, never raises') do
  assert_equal '', load_file_text(scratch('missing.txt'))
  assert_false save_file_text(scratch('no/such/dir/x.txt'), 'x')
  assert_false file_exists?(scratch('no/such/dir/x.txt'))
end

assert('a directory given to a loader is refused, not read') do
  assert_equal '', load_file_text(SCRATCH)
  assert_equal 0, load_image(SCRATCH).width
  assert_equal 0, load_wave(SCRATCH).sample_count
end

assert('file_exists? and directory_exists? tell files from directories') do
  save_file_text(scratch('here.txt'), 'x')
  [[scratch('here.txt'), true, false], [SCRATCH, false, true], [scratch('gone.txt'), false, false],
   ['', false, false]].each do |path, file, dir|
    assert_equal file, file_exists?(path), "file_exists?(#{path.inspect})"
    assert_equal dir, directory_exists?(path), "directory_exists?(#{path.inspect})"
  end
end

# [path, extension, file name, file name without extension]
PATH_CASES = [
  ['assets/ball.png',         '.png',  'ball.png',      'ball'],
  ['/abs/dir/archive.tar.gz', '.gz',   'archive.tar.gz', 'archive.tar'],
  ['plain',                   '',      'plain',         'plain'],
  ['.hidden',                 '',      '.hidden',       '.hidden'],
  ['dir.d/noext',             '',      'noext',         'noext'],
  ['dir/',                    '',      '',              ''],
  ['C:\\games\\save.DAT',     '.DAT',  'save.DAT',      'save'],
  ['',                        '',      '',              ''],
]

assert('path names as the library cuts them') do
  PATH_CASES.each do |path, extension, name, stem|
    assert_equal extension, get_file_extension(path), "get_file_extension(#{path.inspect})"
    assert_equal name, get_file_name(path), "get_file_name(#{path.inspect})"
    assert_equal stem, get_file_name_without_ext(path), "get_file_name_without_ext(#{path.inspect})"
  end
end

assert('get_directory_files lists the names, sorted, without . and ..') do
  listed = scratch('listed')
  Dir.mkdir(listed) unless Dir.exist?(listed)
  %w[b.txt a.txt c.png].each { |name| save_file_text(File.join(listed, name), name) }
  Dir.mkdir(File.join(listed, 'sub')) unless Dir.exist?(File.join(listed, 'sub'))
  assert_equal %w[a.txt b.txt c.png sub], get_directory_files(listed)
  assert_equal [], get_directory_files(scratch('nothing-here'))
  assert_equal [], get_directory_files(scratch('listed/a.txt'))
end

assert('wrong arguments raise from the parser') do
  assert_raise(TypeError) { load_file_text(nil) }
  assert_raise(ArgumentError) { save_file_text(scratch('x.txt')) }
  assert_raise(ArgumentError, 'null byte') { save_file_text(scratch('x.txt'), "a\0b") }
  assert_raise(TypeError) { file_exists?(1) }
  assert_raise(ArgumentError) { get_directory_files }
end

# [min, max, allowed values]
RANDOM_CASES = [
  [1, 6, (1..6)],
  [6, 1, (1..6)],                          # either order
  [-3, 3, (-3..3)],
  [5, 5, (5..5)],
  [-2_147_483_648, 2_147_483_647, (-2_147_483_648..2_147_483_647)],
]

assert('get_random_value stays between its bounds, both included, and reaches each') do
  RANDOM_CASES.each do |min, max, allowed|
    values = Array.new(400) { get_random_value(min, max) }
    values.each { |value| assert_true allowed.include?(value), "#{value} from (#{min}, #{max})" }
    assert_equal allowed.to_a.sort, values.uniq.sort, "(#{min}, #{max})" if allowed.size <= 7
  end
  assert_true Array.new(50) { get_random_value(0, 1_000_000) }.uniq.size > 40
  assert_raise(TypeError) { get_random_value(nil, 3) }
end
