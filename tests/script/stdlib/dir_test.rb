# Dir: listing, creating, removing and changing folders, glob patterns, open folders, and the
# Errno errors with the path, on a small tree made in the scratch folder.

ROOT = File.join(ENV.fetch('ZANDOR_TEST_OUTPUT'), 'dir_test')

def write_file(path, text = '')
  File.open(path, 'w') { |f| f.write(text) }
end

def remove_tree(path)
  return unless File.exist?(path)
  if File.directory?(path)
    Dir.children(path).each { |name| remove_tree(File.join(path, name)) }
    Dir.rmdir(path)
  else
    File.delete(path)
  end
end

remove_tree(ROOT)
Dir.mkdir(ROOT)
%w[levels levels/world1 levels/world2 empty].each { |folder| Dir.mkdir(File.join(ROOT, folder)) }
%w[levels/one.json levels/two.json levels/notes.txt levels/.hidden.json
   levels/world1/a.json levels/world2/b.json levels/world2/c.png readme.md].each do |file|
  write_file(File.join(ROOT, file), file)
end

assert('entries lists . and .. and every name; children leaves those out') do
  assert_equal %w[. .. empty levels readme.md], Dir.entries(ROOT).sort
  assert_equal %w[empty levels readme.md], Dir.children(ROOT).sort
  assert_equal %w[. ..], Dir.entries(File.join(ROOT, 'empty')).sort
  assert_true Dir.empty?(File.join(ROOT, 'empty'))
  names = []
  Dir.foreach(ROOT) { |name| names << name }
  assert_equal Dir.entries(ROOT).sort, names.sort
end

assert('exist? answers true for folders only') do
  assert_true Dir.exist?(ROOT)
  assert_false Dir.exist?(File.join(ROOT, 'readme.md'))
  assert_false Dir.exist?(File.join(ROOT, 'missing'))
end

assert('glob: *, ?, **, braces, hidden names, sorting and base:') do
  cases = [
    ['levels/*.json',           %w[levels/one.json levels/two.json]],
    ['levels/???.json',         %w[levels/one.json levels/two.json]],
    ['levels/t*',               %w[levels/two.json]],
    ['levels/*',                %w[levels/notes.txt levels/one.json levels/two.json levels/world1 levels/world2]],
    ['levels/.*',               %w[levels/.hidden.json]],
    ['levels/**/*.json',        %w[levels/one.json levels/two.json levels/world1/a.json levels/world2/b.json]],
    ['**/*.png',                %w[levels/world2/c.png]],
    ['levels/*/{a,b}.json',     %w[levels/world1/a.json levels/world2/b.json]],
    ['levels/*.{txt,json}',     %w[levels/notes.txt levels/one.json levels/two.json]],
    ['readme.md',               %w[readme.md]],
    ['missing/*',               []],
    ['levels/world1/a.json/*',  []],
  ]
  cases.each do |pattern, expected|
    assert_equal expected, Dir.glob(pattern, base: ROOT).sort, pattern
  end
  File.symlink(File.join(ROOT, 'levels'), File.join(ROOT, 'levels/world1/loop'))
  assert_equal %w[levels/world1/a.json], Dir.glob('levels/world1/**/*.json', base: ROOT)
  assert_equal %w[levels/world1/loop/one.json], Dir.glob('levels/world1/*/one.json', base: ROOT)
  File.delete(File.join(ROOT, 'levels/world1/loop'))
  assert_equal [File.join(ROOT, 'readme.md')], Dir.glob(File.join(ROOT, '*.md'))
  assert_equal ["#{ROOT}/levels/one.json"], Dir[File.join(ROOT, 'levels/o*')]
  yielded = []
  assert_nil Dir.glob('*.md', base: ROOT) { |path| yielded << path }
  assert_equal ['readme.md'], yielded
end

assert('chdir with a block changes back afterwards, also when the block raises') do
  start = Dir.pwd
  inside = Dir.chdir(File.join(ROOT, 'levels')) { |path| [Dir.pwd, path] }
  assert_equal File.join(ROOT, 'levels'), inside[0]
  assert_equal start, Dir.pwd
  assert_raise(RuntimeError, 'inside') { Dir.chdir(ROOT) { raise 'inside' } }
  assert_equal start, Dir.pwd
  assert_equal :broke_out, Dir.chdir(ROOT) { break :broke_out }
  assert_equal start, Dir.pwd
end

assert('chdir without a block stays; getwd is pwd') do
  start = Dir.pwd
  begin
    assert_equal 0, Dir.chdir(ROOT)
    assert_equal ROOT, Dir.getwd
    assert_equal %w[empty levels readme.md], Dir.glob('*').sort
  ensure
    Dir.chdir(start)
  end
  assert_equal start, Dir.pwd
end

assert('mkdir and rmdir (also delete and unlink) answer 0') do
  path = File.join(ROOT, 'made')
  [:rmdir, :delete, :unlink].each do |remove|
    assert_equal 0, Dir.mkdir(path)
    assert_true Dir.exist?(path)
    assert_equal 0, Dir.send(remove, path)
    assert_false Dir.exist?(path)
  end
end

assert('open: read, each, children, close; the block form closes') do
  dir = Dir.open(File.join(ROOT, 'levels/world1'))
  names = []
  while (name = dir.read)
    names << name
  end
  assert_equal %w[. .. a.json], names.sort
  assert_nil dir.read
  dir.close
  assert_nil dir.close
  assert_raise(IOError) { dir.read }
  kept = nil
  listed = Dir.open(File.join(ROOT, 'levels/world2')) do |d|
    kept = d
    d.each.to_a.sort
  end
  assert_equal %w[. .. b.json c.png], listed
  assert_raise(IOError) { kept.read }
  assert_equal %w[a.json], Dir.new(File.join(ROOT, 'levels/world1')).children
end

assert('failures raise Errno classes with the C library text and the path') do
  missing = File.join(ROOT, 'missing')
  cases = [
    [Errno::ENOENT,    -> { Dir.entries(missing) }],
    [Errno::ENOENT,    -> { Dir.children(missing) }],
    [Errno::ENOENT,    -> { Dir.chdir(missing) }],
    [Errno::ENOENT,    -> { Dir.open(missing) }],
    [Errno::ENOENT,    -> { Dir.rmdir(missing) }],
    [Errno::EEXIST,    -> { Dir.mkdir(ROOT) }],
    [Errno::ENOENT,    -> { Dir.mkdir(File.join(missing, 'deeper')) }],
    [Errno::ENOTEMPTY, -> { Dir.rmdir(File.join(ROOT, 'levels')) }],
    [Errno::ENOTDIR,   -> { Dir.entries(File.join(ROOT, 'readme.md')) }],
  ]
  cases.each do |klass, action|
    error = assert_raise(klass) { action.call }
    assert_kind_of SystemCallError, error
    assert_true error.message.include?(ROOT), error.message
    assert_equal klass::Errno, error.errno
  end
  assert_equal 'No such file or directory - x', Errno::ENOENT.new('x').message
  assert_kind_of StandardError, Errno::EACCES.new
  # Under RuntimeError too: a `rescue RuntimeError` written for mruby's file functions still
  # catches them
  assert_kind_of RuntimeError, Errno::ENOENT.new
  [-> { File.open(File.join(missing, 'x.json')) }, -> { Dir.entries(missing) }].each do |action|
    caught = begin
      action.call
    rescue RuntimeError => e
      e
    end
    assert_kind_of Errno::ENOENT, caught
  end
  assert_raise(TypeError) { Dir.entries(nil) }
end

assert('the interpreter\'s File functions raise the same Errno classes') do
  assert_raise(Errno::ENOENT) { File.open(File.join(ROOT, 'missing.txt')) }
end

remove_tree(ROOT)
