# exit raises SystemExit (an Exception, not a StandardError) carrying the status; the process
# side (status, window closed, nothing reported) is checked from the shell by e2e/script_exit_test.sh.

assert('exit statuses: true is 0, false is 1, an Integer itself') do
  [[[], 0], [[true], 0], [[false], 1], [[3], 3], [[0], 0], [[255], 255]].each do |args, status|
    error = assert_raise(SystemExit) { exit(*args) }
    assert_equal status, error.status, "exit(#{args.inspect})"
    assert_equal status == 0, error.success?
    assert_equal 'exit', error.message
  end
end

assert('exit with a status of another type raises TypeError') do
  ['1', 1.5, nil, :ok].each do |status|
    assert_raise(TypeError) { exit(status) }
  end
end

assert('SystemExit is not a StandardError: rescue => e lets it through, ensure runs') do
  ran_ensure = false
  outcome =
    begin
      begin
        exit 4
      rescue => e
        :rescued_as_standard_error
      ensure
        ran_ensure = true
      end
    rescue SystemExit => e
      e.status
    end
  assert_equal 4, outcome
  assert_true ran_ensure
  assert_false SystemExit.ancestors.include?(StandardError)
end

assert('SystemExit.new takes a status and a message, or a message alone') do
  assert_equal [2, 'bye'], [SystemExit.new(2, 'bye').status, SystemExit.new(2, 'bye').message]
  assert_equal [0, 'only a message'], [SystemExit.new('only a message').status, SystemExit.new('only a message').message]
  assert_equal 0, SystemExit.new.status
end

assert('Kernel.exit and an object of our own overriding exit') do
  assert_raise(SystemExit) { Kernel.exit }
  game = Object.new
  def game.exit
    :asked_to_stop
  end
  assert_equal :asked_to_stop, game.exit
end
