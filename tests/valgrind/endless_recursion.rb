# A method that calls itself without end: SystemStackError, reported, status 1.
# expect-status: 1
# expect-output: stack level too deep (SystemStackError)
def dive
  dive
end
dive
