# In a packed game, the file functions see the archive first and the disk otherwise (relative
# paths only; an absolute path is always the disk's). Reading an archive file gives its bytes;
# anything that writes goes to the disk.

module GameArchive
  # File's class methods
  module FileLookups
    def read(path, *rest)
      data = GameArchive.read(path)
      return super(path, *rest) unless data
      length, offset = rest
      data = data[offset..-1] || '' if offset
      length ? data[0, length] : data
    end

    # Reading modes only ('r', 'rb', 'rt' or none): an IO over a copy of the file
    def open(path, mode = 'r', *rest, &block)
      reading = mode.kind_of?(String) && %w[r rb rt r:utf-8 rb:binary].include?(mode.downcase)
      descriptor = reading && rest.empty? ? GameArchive.descriptor(path) : nil
      return super unless descriptor
      io = IO.new(descriptor, mode)
      return io unless block
      begin
        yield io
      ensure
        io.close unless io.closed?
      end
    end

    def exist?(path)
      !GameArchive.entry(path).nil? || super
    end

    def file?(path)
      GameArchive.entry(path) == :file || super
    end

    def directory?(path)
      GameArchive.entry(path) == :folder || super
    end

    def size(path)
      GameArchive.size(path) || super
    end

    def readlines(path, *rest)
      data = GameArchive.read(path)
      data ? data.lines : super(path, *rest)
    end
  end

  # Dir's class methods; glob goes through these and File's
  module DirLookups
    # The archive's names, then the disk's names that the archive does not have
    def entries(path)
      names = GameArchive.names(path)
      return super unless names
      on_disk = begin
        super
      rescue SystemCallError
        []
      end
      ['.', '..'] + names + (on_disk - names - ['.', '..'])
    end

    def exist?(path)
      GameArchive.entry(path) == :folder || super
    end
  end
end

class << File
  prepend GameArchive::FileLookups
end

class << Dir
  prepend GameArchive::DirLookups
end
