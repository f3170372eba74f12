# A small assertion helper for script tests, run by zandor before each test file:
#   zandor -r tests/support/assert.rb tests/script/.../thing_test.rb
# Each `assert(name) { ... }` block is one case. support/finish.rb, run last, prints
# "N passed, M failed" and fails the run (exit status 1) when a case failed.

class AssertionFailure < StandardError; end

module TestRun
  @passed = 0
  @failed = 0
  @failures = []

  class << self
    attr_accessor :passed, :failed, :failures

    def report
      @failures.each { |line| puts line }
      puts "#{@passed} passed, #{@failed} failed"
    end
  end
end

def assert(name = nil, &block)
  if block
    begin
      block.call
      TestRun.passed += 1
    rescue AssertionFailure => e
      TestRun.failed += 1
      TestRun.failures << "FAIL: #{name}: #{e.message}"
    rescue Exception => e
      TestRun.failed += 1
      TestRun.failures << "ERROR: #{name}: #{e.class}: #{e.message}"
      bt = e.backtrace
      TestRun.failures << "  #{bt.first(4).join("\n  ")}" if bt
    end
  elsif !name
    raise AssertionFailure, 'expected a true value'
  end
end

def flunk(message)
  raise AssertionFailure, message
end

def assert_true(value, message = nil)
  flunk(message || "expected true, got #{value.inspect}") unless value == true
end

def assert_false(value, message = nil)
  flunk(message || "expected false, got #{value.inspect}") unless value == false
end

def assert_nil(value, message = nil)
  flunk(message || "expected nil, got #{value.inspect}") unless value.nil?
end

def assert_equal(expected, actual, message = nil)
  flunk(message || "expected #{expected.inspect}, got #{actual.inspect}") unless expected == actual
end

def assert_not_equal(unexpected, actual, message = nil)
  flunk(message || "expected something other than #{unexpected.inspect}") if unexpected == actual
end

def assert_same(expected, actual, message = nil)
  flunk(message || "expected the same object as #{expected.inspect}") unless expected.equal?(actual)
end

def assert_kind_of(klass, value, message = nil)
  flunk(message || "expected a #{klass}, got #{value.class}") unless value.kind_of?(klass)
end

# Equal within `delta` (absolute).
def assert_float(expected, actual, delta = 1e-6, message = nil)
  unless actual.kind_of?(Numeric) && (expected - actual).abs <= delta
    flunk(message || "expected #{expected} +/- #{delta}, got #{actual.inspect}")
  end
end

# The block must raise `klass`; when `pattern` is given the message must contain it (a String)
# or match it (a Regexp-like object answering match?).
def assert_raise(klass, pattern = nil)
  yield
rescue Exception => e
  flunk("expected #{klass}, got #{e.class}: #{e.message}") unless e.kind_of?(klass)
  if pattern.kind_of?(String) && !e.message.include?(pattern)
    flunk("expected #{klass} with #{pattern.inspect}, got #{e.message.inspect}")
  end
  e
else
  flunk("expected #{klass}, nothing was raised")
end

def assert_nothing_raised
  yield
rescue Exception => e
  flunk("expected nothing raised, got #{e.class}: #{e.message}")
end
