# JSON's error classes, and to_json on the core classes (anything else: its to_s as a string).

module JSON
  class JSONError < StandardError; end
  class ParserError < JSONError; end
  class NestingError < ParserError; end
  class GeneratorError < JSONError; end

  def self.dump(value)
    generate(value)
  end
end

class Object
  def to_json(*)
    to_s.to_json
  end
end

[Hash, Array, String, Symbol, Integer, Float, NilClass, TrueClass, FalseClass].each do |core|
  core.class_eval do
    def to_json(*)
      JSON.generate(self)
    end
  end
end
