# Struct.new(..., keyword_init: true): members given by name, as CRuby has it.

class Struct
  class << self
    alias_method :mruby_new, :new
    private :mruby_new

    def new(*members, keyword_init: nil, &block)
      klass = mruby_new(*members, &block)
      return klass unless keyword_init
      klass.class_eval do
        # The members come as one Hash: Struct's new passes keywords on as a positional Hash.
        def initialize(*args, **keywords)
          values = args.size == 1 && args[0].is_a?(Hash) && keywords.empty? ? args[0] : keywords
          raise ArgumentError, "wrong number of arguments (given #{args.size}, expected 0)" if values.equal?(keywords) && !args.empty?
          unknown = values.keys - self.class.members
          raise ArgumentError, "unknown keywords: #{unknown.join(', ')}" unless unknown.empty?
          super(*self.class.members.map { |name| values[name] })
        end
      end
      klass.define_singleton_method(:keyword_init?) { true }
      klass
    end
  end
end
