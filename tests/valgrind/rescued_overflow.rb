# A rescued SystemStackError, then more work that allocates and collects.
# expect-status: 0
# expect-output: rescued SystemStackError, 20000 keys
def dive
  dive
end
begin
  dive
rescue SystemStackError => e
  caught = e.class
end
table = {}
(1..20_000).each { |i| table["key #{i}" * 3] = i }
GC.start
puts "rescued #{caught}, #{table.size} keys"
