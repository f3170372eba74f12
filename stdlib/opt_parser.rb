# OptParser: a small command-line option parser.
#
#   parser = OptParser.new do |opts|
#     opts.on(:width, :int, 640)            # --width 800, --width=800, -w 800
#     opts.on(:fullscreen, :bool, false)    # --fullscreen, --no-fullscreen, --fullscreen=false
#     opts.on(:name, :string, 'player') { |name| puts "hello #{name}" }
#     opts.unknown { |rest| puts "not options: #{rest.inspect}" }
#   end
#   parser.parse(ARGV)
#   parser.opts    # => {width: 800, fullscreen: true, name: "player"}
#
# Types: :int, :float, :string, :bool, and :object (the value read as JSON when it is JSON,
# such as 3, [1,2] or {"a":1}, else the text itself). A short form -x is the first letter of
# the name, for the first option with that letter. A malformed or missing value raises
# OptParser::Error. "--" ends the options; whatever is not an option goes to the unknown block.

class OptParser
  class Error < ArgumentError; end

  TYPES = [:int, :float, :string, :bool, :object].freeze

  Option = Struct.new(:name, :type, :default, :block)

  attr_reader :opts

  def initialize
    @options = {}
    @short = {}
    @opts = {}
    @unknown = nil
    yield self if block_given?
  end

  # Declares --name (and -n) of the given type with a default; the block runs with the value
  # whenever the option is given.
  def on(name, type = :string, default = nil, &block)
    name = name.to_sym
    raise ArgumentError, "unknown option type #{type.inspect} (one of #{TYPES.inspect})" unless TYPES.include?(type)
    option = Option.new(name, type, default, block)
    @options[name.to_s] = option
    @short[name.to_s[0]] ||= option
    @opts[name] = default
    self
  end

  # The block receives the arguments that were not options, after parsing.
  def unknown(&block)
    @unknown = block
    self
  end

  # Reads the options from args (not changed); answers the arguments that were not options.
  def parse(args)
    rest = []
    i = 0
    while i < args.size
      arg = args[i].to_s
      i += 1
      if arg == '--'
        rest.concat(args[i..-1])
        break
      end
      option, flag, inline, negated = find(arg)
      if option.nil?
        rest << arg
        next
      end
      text =
        if negated
          'false'
        elsif !inline.nil?
          inline
        elsif option.type == :bool
          'true'
        elsif i < args.size
          i += 1
          args[i - 1].to_s
        else
          raise Error, "#{flag} needs a value (#{option.type})"
        end
      value = convert(option, flag, text)
      @opts[option.name] = value
      option.block.call(value) if option.block
    end
    @unknown.call(rest) if @unknown && !rest.empty?
    rest
  end

  private

  # The option an argument names, the flag as written (--name or -n), the value written in the
  # same argument, and whether it was --no-name.
  def find(arg)
    if arg.start_with?('--') && arg.size > 2
      name, inline = arg[2..-1].split('=', 2)
      option = @options[name]
      return [option, "--#{name}", inline, false] if option
      if name.start_with?('no-') && inline.nil?
        option = @options[name[3..-1]]
        return [option, arg, nil, true] if option && option.type == :bool
      end
    elsif arg.start_with?('-') && arg.size >= 2 && arg[1] != '-'
      option = @short[arg[1]]
      flag = arg[0, 2]
      return [nil, nil, nil, false] unless option
      return [option, flag, nil, false] if arg.size == 2
      inline = arg[2..-1]
      return [option, flag, inline.start_with?('=') ? inline[1..-1] : inline, false]
    end
    [nil, nil, nil, false]
  end

  def convert(option, flag, text)
    case option.type
    when :int
      begin
        Integer(text)
      rescue ArgumentError, TypeError, RangeError
        raise Error, "#{flag} expects an integer, not #{text.inspect}"
      end
    when :float
      begin
        Float(text)
      rescue ArgumentError, TypeError, RangeError
        raise Error, "#{flag} expects a number, not #{text.inspect}"
      end
    when :bool
      case text.downcase
      when 'true', 'yes', 'on', '1' then true
      when 'false', 'no', 'off', '0' then false
      else raise Error, "#{flag} expects true or false, not #{text.inspect}"
      end
    when :object
      begin
        JSON.parse(text)
      rescue JSON::ParserError
        text
      end
    else
      text
    end
  end
end
