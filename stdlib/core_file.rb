# File.write, File.readlines and File.basename with a suffix, as CRuby has them.

class File
  class << self
    # Writes data (to_s) to the file, replacing it (mode: 'a' appends); answers the bytes written.
    def write(path, data, mode: 'w')
      text = data.to_s
      open(path, mode) { |file| file.write(text) }
      text.bytesize
    end

    def binwrite(path, data)
      write(path, data, mode: 'wb')
    end

    # The file's lines, each with its "\n" (chomp: true drops it).
    def readlines(path, chomp: false)
      lines = read(path).lines
      chomp ? lines.map(&:chomp) : lines
    end

    alias_method :mruby_basename, :basename
    private :mruby_basename

    # basename(path, suffix): without the suffix when the name ends with it (".*": any extension).
    def basename(path, suffix = nil)
      name = mruby_basename(path)
      return name if suffix.nil? || name == suffix
      if suffix == '.*'
        dot = name.rindex('.')
        return dot.nil? || dot == 0 ? name : name[0, dot]
      end
      name.end_with?(suffix) ? name[0, name.size - suffix.size] : name
    end
  end
end
