# A chain of files each requiring the next, longer than the bound on nested loads, ends with
# SystemStackError naming the chain instead of overflowing the C stack.

SCRATCH = File.join(ENV.fetch('ZANDOR_TEST_OUTPUT'), 'load_chain')
Dir.mkdir(SCRATCH) unless Dir.exist?(SCRATCH)

assert('a chain of 450 files, each requiring the next, stops at the bound and can be required again') do
  450.times do |i|
    text = i == 449 ? "$chain_end = true\n" : "require_relative 'link_#{i + 1}'\n"
    File.open(File.join(SCRATCH, "link_#{i}.rb"), 'w') { |file| file.write(text) }
  end
  error = assert_raise(SystemStackError) { require File.join(SCRATCH, 'link_0') }
  assert_true error.message.include?('link_0.rb -> '), error.message
  assert_true error.message.include?('link_19'), "the last links: #{error.message}"
  assert_nil $chain_end
  # Nothing of the broken chain is recorded as required; the last 150 links load
  assert_false $LOADED_FEATURES.include?(File.join(SCRATCH, 'link_1.rb'))
  assert_true require(File.join(SCRATCH, 'link_300'))
  assert_true $chain_end
end

