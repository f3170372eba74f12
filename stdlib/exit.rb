# exit raises SystemExit, so ensure blocks run on the way out; the host then ends the process with
# its status, closing the window and the audio device, and reports nothing.

class SystemExit < Exception
  attr_reader :status

  # SystemExit.new(status = true, message = "exit"); a lone String is the message.
  # true is status 0, false status 1, an Integer itself.
  def initialize(status = true, message = nil)
    if status.kind_of?(String) && message.nil?
      message = status
      status = true
    end
    @status =
      case status
      when true then 0
      when false then 1
      when Integer then status
      else raise TypeError, "no implicit conversion of #{status.class} into Integer"
      end
    super(message || 'exit')
  end

  def success?
    @status == 0
  end
end

module Kernel
  def exit(status = true)
    raise SystemExit.new(status, 'exit')
  end
  module_function :exit
end
