# Dir's block forms, children and glob, built on the C half (entries, read, close, chdir...).

class Dir
  attr_reader :path

  # Dir.open(path): an open folder; with a block, yields it and closes it afterwards.
  def self.open(path)
    dir = new(path)
    return dir unless block_given?
    begin
      yield dir
    ensure
      dir.close
    end
  end

  # Every name but "." and "..".
  def self.children(path)
    entries(path).reject { |name| name == '.' || name == '..' }
  end

  def self.foreach(path, &block)
    return entries(path).each unless block
    entries(path).each(&block)
    nil
  end

  def self.empty?(path)
    children(path).empty?
  end

  def self.exists?(path)
    exist?(path)
  end

  def each
    return to_enum(:each) unless block_given?
    while (name = read)
      yield name
    end
    self
  end

  def children
    each.reject { |name| name == '.' || name == '..' }
  end

  # Dir.glob(pattern, flags = 0, base: nil): the paths matching pattern (or each of an Array of
  # patterns), sorted within each folder. In a pattern, "*" matches any run of characters within
  # one name, "?" one character, "**/" any depth of folders and "{a,b}" either alternative.
  # Names starting with "." match only a pattern part that starts with "."; "**/" does not enter
  # linked folders. With a block, yields
  # each path and answers nil. Relative paths are taken from base (the working directory when
  # nil) and answered relative to it.
  def self.glob(pattern, flags = 0, base: nil, &block)
    found = []
    (pattern.kind_of?(Array) ? pattern : [pattern]).each do |each_pattern|
      unless each_pattern.kind_of?(String)
        raise TypeError, "no implicit conversion of #{each_pattern.class} into String"
      end
      Glob.expand_braces(each_pattern).each do |expanded|
        Glob.new(base).walk(expanded.start_with?('/') ? '/' : '', expanded.split('/').reject(&:empty?), found)
      end
    end
    return found unless block
    found.each(&block)
    nil
  end

  def self.[](*patterns, base: nil)
    glob(patterns, base: base)
  end

  # One walk over the folders for one brace-free pattern.
  class Glob
    def initialize(base)
      @base = base
    end

    # Appends to found the paths under prefix that match the pattern parts.
    def walk(prefix, parts, found)
      return if parts.empty?
      part, *rest = parts
      part = '*' if part == '**' && rest.empty?
      if part == '**'
        walk(prefix, rest, found)
        names_in(prefix).each do |name|
          next if name.start_with?('.')
          path = join(prefix, name)
          # Linked folders are not followed: a link to a parent would never end.
          walk(path, parts, found) if File.directory?(on_disk(path)) && !File.symlink?(on_disk(path))
        end
      elsif Glob.wildcard?(part)
        names_in(prefix).each do |name|
          next if name.start_with?('.') && !part.start_with?('.')
          step(join(prefix, name), rest, found) if Glob.match?(part, name)
        end
      else
        path = join(prefix, part)
        step(path, rest, found) if File.exist?(on_disk(path))
      end
    end

    def step(path, rest, found)
      if rest.empty?
        found << path
      elsif File.directory?(on_disk(path))
        walk(path, rest, found)
      end
    end

    def names_in(prefix)
      folder = on_disk(prefix.empty? ? '.' : prefix)
      File.directory?(folder) ? Dir.children(folder).sort : []
    rescue SystemCallError
      []
    end

    def join(prefix, name)
      return name if prefix.empty?
      prefix.end_with?('/') ? prefix + name : "#{prefix}/#{name}"
    end

    def on_disk(path)
      @base && !path.start_with?('/') ? File.join(@base, path) : path
    end

    def self.wildcard?(part)
      part.include?('*') || part.include?('?')
    end

    # Whether name matches part, where "*" is any run of characters and "?" any one character.
    def self.match?(part, name)
      p = n = 0
      star = nil
      resume = 0
      while n < name.size
        if p < part.size && part[p] == '*'
          star = p
          resume = n
          p += 1
        elsif p < part.size && (part[p] == '?' || part[p] == name[n])
          p += 1
          n += 1
        elsif star
          p = star + 1
          resume += 1
          n = resume
        else
          return false
        end
      end
      p += 1 while p < part.size && part[p] == '*'
      p == part.size
    end

    # "a{b,c}d" => ["abd", "acd"], innermost choices included.
    def self.expand_braces(pattern)
      open = pattern.index('{')
      return [pattern] unless open
      depth = 0
      commas = []
      close = nil
      (open...pattern.size).each do |i|
        case pattern[i]
        when '{' then depth += 1
        when '}'
          depth -= 1
          if depth == 0
            close = i
            break
          end
        when ','
          commas << i if depth == 1
        end
      end
      return [pattern] unless close
      head = pattern[0...open]
      tail = pattern[(close + 1)..-1]
      bounds = [open] + commas + [close]
      choices = (0...bounds.size - 1).map { |k| pattern[(bounds[k] + 1)...bounds[k + 1]] }
      choices.flat_map { |choice| expand_braces(head + choice + tail) }
    end
  end
end
