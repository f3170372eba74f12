# MTest: a suite with passing, failing, erroring and skipped tests run by MTest::Unit, its
# report and answer; then every assertion's pass and failure.

# Collects the report instead of printing it.
class ReportBuffer
  attr_reader :text

  def initialize
    @text = ''
  end

  def print(part)
    @text << part
  end
end

class SampleGameTest < MTest::Unit::TestCase
  @@log = []

  def self.log
    @@log
  end

  def setup
    @score = 10
    @@log << "setup #{name}"
  end

  def teardown
    @@log << "teardown #{name}"
  end

  def test_passes
    assert_equal 10, @score
    assert_true @score > 5
  end

  def test_fails
    assert_equal 11, @score, 'score should be eleven'
  end

  def test_errors
    raise ArgumentError, 'broken game code'
  end

  def test_skips
    skip 'not yet'
  end

  def helper_not_a_test
    flunk 'never run'
  end
end

buffer = ReportBuffer.new
FAILURES = MTest::Unit.new(buffer).run
REPORT = buffer.text
# Later test cases in this file must not be run by other MTest runs.
MTest::Unit::TestCase.test_suites.clear

assert('run answers the number of failures and errors and prints a summary line') do
  assert_equal 2, FAILURES
  assert_true REPORT.include?("4 tests, 3 assertions, 1 failures, 1 errors, 1 skips\n"), REPORT
end

assert('the report shows each failure and error with its test and place') do
  assert_true REPORT.include?('test_fails(SampleGameTest)'), REPORT
  assert_true REPORT.include?('score should be eleven'), REPORT
  assert_true REPORT.include?('mtest_test.rb:'), REPORT
  assert_true REPORT.include?('test_errors(SampleGameTest)'), REPORT
  assert_true REPORT.include?('ArgumentError: broken game code'), REPORT
  assert_false REPORT.include?('never run')
end

assert('setup and teardown run around every test, also failing ones') do
  %w[test_errors test_fails test_passes test_skips].each do |name|
    assert_true SampleGameTest.log.include?("setup #{name}"), name
    assert_true SampleGameTest.log.include?("teardown #{name}"), name
  end
end

assert('a run with nothing failing answers 0') do
  Class.new(MTest::Unit::TestCase) do
    def test_fine
      assert true
    end
  end
  buffer = ReportBuffer.new
  assert_equal 0, MTest::Unit.new(buffer).run
  assert_true buffer.text.include?('1 tests, 1 assertions, 0 failures, 0 errors, 0 skips'), buffer.text
  MTest::Unit::TestCase.test_suites.clear
end

# Every assertion: one call that passes and one that fails.
CHECKS = MTest::Unit::TestCase.new('checks')
MTest::Unit::TestCase.test_suites.clear

assert('each assertion passes on a true case and fails with MTest::Assertion otherwise') do
  cases = [
    [-> { CHECKS.assert(true) },                         -> { CHECKS.assert(nil) }],
    [-> { CHECKS.refute(false) },                        -> { CHECKS.refute(1) }],
    [-> { CHECKS.assert_true(true) },                    -> { CHECKS.assert_true(1) }],
    [-> { CHECKS.assert_false(false) },                  -> { CHECKS.assert_false(nil) }],
    [-> { CHECKS.assert_equal([1], [1]) },               -> { CHECKS.assert_equal(1, 2) }],
    [-> { CHECKS.assert_not_equal(1, 2) },               -> { CHECKS.assert_not_equal(1, 1) }],
    [-> { CHECKS.assert_nil(nil) },                      -> { CHECKS.assert_nil(false) }],
    [-> { CHECKS.assert_not_nil(false) },                -> { CHECKS.assert_not_nil(nil) }],
    [-> { CHECKS.assert_same(:a, :a) },                  -> { CHECKS.assert_same('a', 'a') }],
    [-> { CHECKS.assert_empty([]) },                     -> { CHECKS.assert_empty([1]) }],
    [-> { CHECKS.assert_include([1, 2], 2) },            -> { CHECKS.assert_include([1, 2], 3) }],
    [-> { CHECKS.assert_in_delta(1.0, 1.05, 0.1) },      -> { CHECKS.assert_in_delta(1.0, 1.2, 0.1) }],
    [-> { CHECKS.assert_kind_of(Numeric, 1) },           -> { CHECKS.assert_kind_of(String, 1) }],
    [-> { CHECKS.assert_instance_of(Integer, 1) },       -> { CHECKS.assert_instance_of(Numeric, 1) }],
    [-> { CHECKS.assert_respond_to('', :size) },         -> { CHECKS.assert_respond_to('', :nope) }],
    [-> { CHECKS.assert_operator(2, :>, 1) },            -> { CHECKS.assert_operator(1, :>, 2) }],
    [-> { CHECKS.assert_block { true } },                -> { CHECKS.assert_block { false } }],
    [-> { CHECKS.assert_raise(KeyError) { {}.fetch(:x) } }, -> { CHECKS.assert_raise(KeyError) { 1 } }],
    [-> { CHECKS.assert_raise(IndexError) { {}.fetch(:x) } }, -> { CHECKS.assert_raise(TypeError) { raise 'other' } }],
    [-> { CHECKS.assert_nothing_raised { 1 } },          -> { CHECKS.assert_nothing_raised { raise 'x' } }],
    [-> { CHECKS.pass },                                 -> { CHECKS.flunk }],
  ]
  cases.each_with_index do |(passing, failing), i|
    assert_nothing_raised { passing.call }
    assert_raise(MTest::Assertion) { failing.call }
  end
  assert_true CHECKS.assertions >= cases.size * 2
end

assert('assert_raise answers the exception raised') do
  error = CHECKS.assert_raise(ArgumentError) { raise ArgumentError, 'this one' }
  assert_equal 'this one', error.message
end
