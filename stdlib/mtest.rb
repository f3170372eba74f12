# MTest: a small unit-test framework for game code run by zandor.
#
#   class ScoreTest < MTest::Unit::TestCase
#     def setup
#       @score = Score.new
#     end
#
#     def test_starts_at_zero
#       assert_equal 0, @score.value
#     end
#   end
#
#   exit MTest::Unit.new.run    # prints a report; answers the number of failures and errors

module MTest
  # Raised by a failed assertion.
  class Assertion < Exception; end
  # Raised by skip: the test is counted as skipped.
  class Skip < Assertion; end

  module Assertions
    def assertions
      @assertions ||= 0
    end

    def assertions=(count)
      @assertions = count
    end

    def assert(test, message = nil)
      self.assertions += 1
      unless test
        message = message.call if message.respond_to?(:call)
        raise MTest::Assertion, message || 'Failed assertion, no message given.'
      end
      true
    end

    def refute(test, message = nil)
      assert(!test, message || 'Failed refutation, no message given.')
    end

    def flunk(message = nil)
      assert(false, message || 'Epic Fail!')
    end

    def pass(message = nil)
      assert(true, message)
    end

    def skip(message = nil)
      raise MTest::Skip, message || 'Skipped, no message given.'
    end

    def assert_block(message = nil)
      assert(yield, message || 'Expected block to return true.')
    end

    def assert_true(value, message = nil)
      assert(value == true, message || "Expected #{value.inspect} to be true.")
    end

    def assert_false(value, message = nil)
      assert(value == false, message || "Expected #{value.inspect} to be false.")
    end

    def assert_equal(expected, actual, message = nil)
      assert(expected == actual, message || "Expected #{expected.inspect}, not #{actual.inspect}.")
    end

    def assert_not_equal(expected, actual, message = nil)
      assert(expected != actual, message || "Expected #{actual.inspect} to not be equal to #{expected.inspect}.")
    end
    alias refute_equal assert_not_equal

    def assert_nil(value, message = nil)
      assert(value.nil?, message || "Expected #{value.inspect} to be nil.")
    end

    def assert_not_nil(value, message = nil)
      assert(!value.nil?, message || 'Expected a value other than nil.')
    end
    alias refute_nil assert_not_nil

    def assert_same(expected, actual, message = nil)
      assert(expected.equal?(actual), message || "Expected #{actual.inspect} to be the same object as #{expected.inspect}.")
    end

    def assert_not_same(expected, actual, message = nil)
      assert(!expected.equal?(actual), message || "Expected #{actual.inspect} to not be the same object as #{expected.inspect}.")
    end
    alias refute_same assert_not_same

    def assert_empty(collection, message = nil)
      assert(collection.empty?, message || "Expected #{collection.inspect} to be empty.")
    end

    def assert_not_empty(collection, message = nil)
      assert(!collection.empty?, message || "Expected #{collection.inspect} to not be empty.")
    end
    alias refute_empty assert_not_empty

    def assert_include(collection, item, message = nil)
      assert(collection.include?(item), message || "Expected #{collection.inspect} to include #{item.inspect}.")
    end
    alias assert_includes assert_include

    def assert_not_include(collection, item, message = nil)
      assert(!collection.include?(item), message || "Expected #{collection.inspect} to not include #{item.inspect}.")
    end
    alias refute_include assert_not_include

    def assert_in_delta(expected, actual, delta = 0.001, message = nil)
      difference = (expected - actual).abs
      assert(difference <= delta,
             message || "Expected #{expected} - #{actual} (#{difference}) to be <= #{delta}.")
    end

    def assert_kind_of(klass, value, message = nil)
      assert(value.kind_of?(klass), message || "Expected #{value.inspect} to be a kind of #{klass}, not #{value.class}.")
    end

    def assert_instance_of(klass, value, message = nil)
      assert(value.instance_of?(klass), message || "Expected #{value.inspect} to be an instance of #{klass}, not #{value.class}.")
    end

    def assert_respond_to(object, method, message = nil)
      assert(object.respond_to?(method), message || "Expected #{object.inspect} (#{object.class}) to respond to ##{method}.")
    end

    def assert_operator(left, operator, right, message = nil)
      assert(left.__send__(operator, right), message || "Expected #{left.inspect} to be #{operator} #{right.inspect}.")
    end

    # assert_raise(ExceptionClass, ..., message = nil) { ... }: answers the exception raised.
    # With no class given, any StandardError is expected.
    def assert_raise(*expected)
      message = expected.last.kind_of?(String) ? expected.pop : nil
      expected = [StandardError] if expected.empty?
      begin
        yield
      rescue MTest::Assertion => e
        raise if expected.none? { |klass| e.kind_of?(klass) }
        self.assertions += 1
        return e
      rescue Exception => e
        assert(expected.any? { |klass| e.kind_of?(klass) },
               message || "Expected one of #{expected.inspect}, not #{e.class}: #{e.message}.")
        return e
      end
      flunk(message || "Expected one of #{expected.inspect} to be raised, nothing was.")
    end
    alias assert_raises assert_raise

    def assert_nothing_raised(message = nil)
      yield
      pass
    rescue MTest::Assertion
      raise
    rescue Exception => e
      flunk(message || "Expected nothing raised, not #{e.class}: #{e.message}.")
    end
  end

  class Unit
    # The report goes to `output` (anything with print; standard output when nil).
    def initialize(output = nil)
      @output = output
    end

    class TestCase
      include MTest::Assertions

      def self.test_suites
        @@test_suites ||= []
      end

      def self.inherited(subclass)
        TestCase.test_suites << subclass
      end

      def self.test_methods
        instance_methods(true).map(&:to_s).select { |name| name.start_with?('test') }.sort
      end

      attr_reader :name

      def initialize(name)
        @name = name
        @assertions = 0
      end

      def setup; end

      def teardown; end
    end

    # Runs every test of every TestCase subclass, prints the failures and a summary line,
    # and answers the number of failures and errors (0 when all passed).
    def run
      @report = []
      @failures = @errors = @skips = @tests = @assertions = 0
      started = Time.now
      write("# Running tests:\n\n")
      TestCase.test_suites.each do |suite|
        suite.test_methods.each { |name| run_test(suite, name) }
      end
      elapsed = Time.now - started
      write("\n\nFinished tests in #{format('%.6f', elapsed)}s.\n")
      @report.each_with_index { |text, i| write("\n  #{i + 1}) #{text}\n") }
      write("\n#{@tests} tests, #{@assertions} assertions, #{@failures} failures, #{@errors} errors, #{@skips} skips\n")
      @failures + @errors
    end

    private

    def run_test(suite, name)
      test = suite.new(name)
      @tests += 1
      outcome = '.'
      begin
        test.setup
        test.__send__(name)
      rescue Exception => e
        outcome = record(suite, name, e)
      ensure
        begin
          test.teardown
        rescue Exception => e
          outcome = record(suite, name, e) if outcome == '.'
        end
      end
      @assertions += test.assertions
      write(outcome)
    end

    # Counts a failed, skipped or broken test; answers its progress mark.
    def record(suite, name, error)
      raise error if error.kind_of?(SystemExit) || error.kind_of?(NoMemoryError)
      case error
      when MTest::Skip
        @skips += 1
        'S'
      when MTest::Assertion
        @failures += 1
        @report << "Failure:\n#{name}(#{suite}) [#{location(error)}]:\n#{error.message}"
        'F'
      else
        @errors += 1
        trace = (error.backtrace || []).map { |line| "    #{line}" }.join("\n")
        @report << "Error:\n#{name}(#{suite}):\n#{error.class}: #{error.message}\n#{trace}"
        'E'
      end
    end

    # Where an assertion failed: the first backtrace line outside this framework.
    def location(error)
      (error.backtrace || []).find { |line| !line.start_with?('stdlib/mtest.rb') } || 'unknown'
    end

    def write(text)
      @output ? @output.print(text) : print(text)
    end
  end
end
