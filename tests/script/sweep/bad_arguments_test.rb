# test-env: SDL_AUDIODRIVER=dummy PATH=@OUTPUT@/no-programs
# test-timeout: 900
# Every Kernel method of the game library, found by asking the interpreter, is given each value
# of a table of bad ones in every argument position (the other positions hold good values), in
# three states: inside a frame, after everything loaded was unloaded, and after close_window.
# A call may answer anything or raise one of the interpreter's argument exceptions; a crash, a
# hang or any other exception fails. PATH points at an empty folder, so that nothing open_url
# might start can be found (the parser refuses every bad value before a URL is opened anyway).

W = 160
H = 120
ALLOWED = [ArgumentError, TypeError, RangeError]   # RangeError covers FloatDomainError
# The script loaders also answer a path they refuse to read with the interpreter's LoadError.
ALLOWED_FOR = Hash.new([]).merge(load: [LoadError], require: [LoadError], require_relative: [LoadError])

# Kernel methods of the interpreter itself (core and gems, and Ruby's variadic warn and pp that
# the standard library adds beside p); every other Kernel method is ours.
INTERPRETER_METHODS = %i[
  !~ === Array Complex Float Hash Integer Rational String __ENCODING__ __callee__ __case_eqq
  __method__ __printstr__ __to_int _inspect ` block_given? caller catch class clone
  define_singleton_method dup enum_for eql? eval extend fail format freeze frozen? gets
  global_variables hash initialize_copy inspect instance_of? instance_variable_defined?
  instance_variable_get instance_variable_set instance_variables is_a? iterator? itself kind_of?
  lambda local_variables loop method method_missing methods nil? object_id open p pp print printf
  private_methods proc protected_methods public_methods puts raise rand remove_instance_variable
  respond_to? send singleton_class singleton_method singleton_methods sleep sprintf srand tap then
  throw to_enum to_s usleep warn yield_self
]
# Ours but not swept: exit and exit! end the process (with status 0 for true), which would end
# the sweep looking like a success; at_exit takes only a block, which the sweep never gives.
NOT_SWEPT = %i[exit exit! at_exit]

# Calls that change settings the rest of the sweep depends on are undone after the method's sweep.
RESTORE = {
  set_target_fps: -> { set_target_fps(0) },
  set_config_flags: -> { set_config_flags(0) },
  set_trace_log_level: -> { set_trace_log_level(7) },
  set_mouse_offset: -> { set_mouse_offset(0, 0) },
  set_mouse_scale: -> { set_mouse_scale(1, 1) },
  begin_scissor_mode: -> { end_scissor_mode },
  begin_mode2D: -> { end_mode2D },
  save_file_text: -> { File.unlink('text') if File.exist?('text') },   # the good file name
  begin_texture_mode: -> { end_texture_mode },
  begin_blend_mode: -> { end_blend_mode },
}
WINDOW_SETTERS = %i[set_window_state clear_window_state set_window_size set_window_min_size
                    set_window_position set_window_monitor]

set_trace_log_level(7)   # quiet: the sweep provokes thousands of warnings

def fixture(name)
  "fixtures/#{name}"
end

def open_everything
  set_config_flags(0)
  init_window(W, H, 'sweep') unless is_window_ready?
  init_audio_device unless is_audio_device_ready?
end

# Records of every class: a good one per argument kind, and the bad ones.
def good_records
  {
    'Vector2' => Vector2.new(3, 4),
    'Rectangle' => Rectangle.new(1, 2, 8, 8),
    'Color' => Colour.new(255, 0, 0, 255),
    'Camera2D' => Camera2D.new(Vector2.new(8, 8), Vector2.new(0, 0), 0, 1),
    'Image' => load_image(fixture('images/rgba_2x3.png')),
    'Texture2D' => load_texture(fixture('images/quadrants_4x4.png')),
    'Font' => load_font(fixture('fonts/tiny.fnt')),
    'Sound' => load_sound(fixture('audio/tone.wav')),
    'Music' => load_music_stream(fixture('audio/music.ogg')),
    'Wave' => load_wave(fixture('audio/tone.wav')),
    'RenderTexture2D' => load_render_texture(8, 8),
    'NPatchInfo' => NPatchInfo.new(Rectangle.new(0, 0, 4, 4), 1, 1, 1, 1, NPATCH_NINE_PATCH),
  }
end

def unload_all(records)
  unload_texture(records['Texture2D'])
  unload_sound(records['Sound'])
  unload_music_stream(records['Music'])
  unload_wave(records['Wave'])
  unload_render_texture(records['RenderTexture2D'])
end

def bad_records
  nan = Float::NAN
  inf = Float::INFINITY
  enlarged = load_image(fixture('images/rgba_2x3.png'))
  enlarged.width = 4096
  enlarged.height = 4096
  unknown_format = load_image(fixture('images/rgba_2x3.png'))
  unknown_format.format = 99
  overcounted = load_font(fixture('fonts/tiny.fnt'))
  overcounted.chars_count = 2**31 - 1
  overcounted.base_size = 0
  retyped = load_music_stream(fixture('audio/tone.wav'))
  retyped.context_type = MUSIC_MODULE_XM
  unloaded_texture = load_texture(fixture('images/quadrants_4x4.png'))
  unloaded_sound = load_sound(fixture('audio/tone.wav'))
  unloaded_music = load_music_stream(fixture('audio/music.ogg'))
  unload_texture(unloaded_texture)
  unload_sound(unloaded_sound)
  unload_music_stream(unloaded_music)
  unloaded_wave = load_wave(fixture('audio/tone.wav'))
  unload_wave(unloaded_wave)
  recounted = load_wave(fixture('audio/tone.wav'))
  recounted.sample_count = 2**31
  unloaded_target = load_render_texture(8, 8)
  unload_render_texture(unloaded_target)
  unloaded_image = load_image(fixture('images/rgba_2x3.png'))
  unload_image(unloaded_image)
  camera_view = Camera2D.new(Vector2.new(1, 2), Vector2.new(3, 4), 0, 1).target
  colour_view = load_image(fixture('images/rgba_2x3.png')).data[4]
  GC.start
  {
    'a vector of NaN and infinity' => Vector2.new(nan, inf),
    'a rectangle of huge and NaN sides' => Rectangle.new(-1e30, nan, 1e30, -inf),
    'a camera with NaN zoom' => Camera2D.new(Vector2.new(inf, nan), Vector2.new(-1e30, 0), nan, 0),
    'a camera with huge zoom' => Camera2D.new(Vector2.new(0, 0), Vector2.new(0, 0), 1e30, 1e30),
    'an image without pixels' => Image.new(1 << 16, 1 << 16, 1, 7),
    'an image enlarged past its pixels' => enlarged,
    'an image in an unknown format' => unknown_format,
    'a forged texture' => Texture2D.new(7, 1 << 30, 1 << 30, 99, 99),
    'a forged texture of negative size' => Texture2D.new(-1, -1, -1, -1, -1),
    'an unloaded texture' => unloaded_texture,
    'a font without glyphs' => Font.new(10, 1 << 30, -5),
    'a font counting more glyphs than it has' => overcounted,
    'a forged sound' => Sound.new(-1),
    'an unloaded sound' => unloaded_sound,
    'a forged music stream' => Music.new(MUSIC_MODULE_XM, true, -1),
    'a music stream of another kind' => retyped,
    'an unloaded music stream' => unloaded_music,
    'a forged wave' => Wave.new(2**31, 0, 7, 0),
    'a wave counting more samples than it has' => recounted,
    'an unloaded wave' => unloaded_wave,
    'a camera view after GC.start' => camera_view,
    'a colour view after GC.start' => colour_view,
    'a dup of a Vector2' => Vector2.new(1, 2).dup,
    'a dup of a Rectangle' => Rectangle.new(1, 2, 3, 4).dup,
    'a dup of a Colour' => Colour.new(1, 2, 3, 4).dup,
    'a dup of a Camera2D' => Camera2D.new(Vector2.new(1, 2), Vector2.new(3, 4), 0, 1).dup,
    'a dup of an Image' => load_image(fixture('images/rgba_2x3.png')).dup,
    'a dup of a Texture2D' => Texture2D.new(1, 2, 3, 4, 5).dup,
    'a dup of a Font' => Font.new(1, 2, 3).dup,
    'a dup of a Sound' => Sound.new(1).dup,
    'a dup of a Music' => Music.new(1, true, 1).dup,
    'a dup of a Wave' => load_wave(fixture('audio/tone.wav')).dup,
    'an unloaded render texture' => unloaded_target,
    'a forged render texture' => RenderTexture2D.new(3, Texture2D.new(1, 1 << 30, -1, 1, 7), Texture2D.new(0, 0, 0, 0, 0)),
    'an n-patch of huge borders and an unknown layout' =>
      NPatchInfo.new(Rectangle.new(-1e30, 0, Float::NAN, 1e30), 2**31 - 1, -5, 0, 1 << 30, 99),
    'an unloaded image' => unloaded_image,
    'a dup of a RenderTexture2D' => load_render_texture(4, 4).dup,
    'a dup of an NPatchInfo' => NPatchInfo.new(Rectangle.new(0, 0, 1, 1), 0, 0, 0, 0, 0).dup,
  }
end

def bad_values(records)
  {
    'nil' => nil, 'true' => true, 'false' => false,
    '2**62' => 2**62, '-2**63' => -(2**62) * 2, '2**31' => 2**31, '2**32 + 1' => 2**32 + 1, '-1' => -1,
    'NaN' => Float::NAN, 'Infinity' => Float::INFINITY, '-Infinity' => -Float::INFINITY,
    '1e30' => 1e30, '-1e30' => -1e30,
    'a string with NUL' => "a\0b", 'a Symbol' => :draw,
    'an empty Array' => [], 'an Array of nils' => [nil, nil],
    'an Array of bad vectors' => [Vector2.new(1, 2).dup, Vector2.new(Float::NAN, 1e30)],
  }.merge(records)
end

# What each argument letter of the parser is told it got when it is given an uninitialised
# Rectangle: every letter refuses it and names the kind it expected.
PROBE = Rectangle.new(0, 0, 0, 0).dup
KINDS = {
  'cannot be converted to Integer' => :integer,
  'cannot be converted to Float' => :float,
  'cannot be converted to String' => :string,
  'cannot be converted to Array' => :array,
}

# The kinds of a method's arguments, found one position at a time: each call carries one
# argument more than the parser takes, so it raises before the method runs.
def parameter_kinds(name, good)
  kinds = []
  loop do
    args = kinds.map { |k| good[k] } + [PROBE] * 2
    begin
      send(name, *args)
      return [kinds, "ran with #{args.size} arguments"]
    rescue ArgumentError => e
      return [kinds, nil] if e.message.include?('wrong number of arguments')
      return [kinds, "#{e.class}: #{e.message}"]
    rescue TypeError => e
      kind = expected_kind(e.message)
      return [kinds, "unknown kind: #{e.message}"] if kind.nil? || !good.key?(kind)
      kinds << kind
    end
    return [kinds, 'too many arguments'] if kinds.size > 12
  end
end

def expected_kind(message)
  KINDS.each { |text, kind| return kind if message.include?(text) }
  marker = '(expected '
  at = message.index(marker)
  at && message[(at + marker.size)..-1].chomp(')')
end

def good_values(records)
  records.merge(integer: 1, float: 1.5, string: 'text', array: [Vector2.new(1, 1), Vector2.new(2, 3)])
end

def swept_methods
  (Kernel.instance_methods(false) - INTERPRETER_METHODS - NOT_SWEPT).sort
end

# Sweeps one method; answers the list of faults found.
def sweep(name, good, bad)
  kinds, problem = parameter_kinds(name, good)
  return ["#{name}: #{problem}"] if problem
  faults = []
  positions = kinds.empty? ? [0] : (0...kinds.size).to_a
  positions.each do |position|
    bad.each do |label, value|
      args = kinds.map { |k| good[k] }
      args[position] = value
      begin
        send(name, *args)
      rescue *ALLOWED
        # refused by the interpreter: expected
      rescue Exception => e
        next if ALLOWED_FOR[name].any? { |allowed| e.kind_of?(allowed) }
        faults << "#{name}: argument #{position} = #{label}: #{e.class}: #{e.message}"
      end
    end
  end
  RESTORE[name]&.call
  if WINDOW_SETTERS.include?(name) && is_window_ready?
    clear_window_state(0x7fffffff)
    set_window_size(W, H)
  end
  faults
end

def sweep_all(state, good, bad, keep_closed: false)
  swept_methods.each do |name|
    $stderr.puts "#{state}: #{name}"
    faults = sweep(name, good, bad)
    if keep_closed
      close_window if is_window_ready?
      close_audio_device if is_audio_device_ready?
    end
    GC.start
    assert("#{state}: #{name}") { flunk(faults.first(10).join("\n  ")) unless faults.empty? }
  end
end

open_everything
records = good_records
good = good_values(records)
bad = bad_values(bad_records)

begin_drawing
sweep_all('inside a frame', good, bad)
end_drawing

unload_all(records)
GC.start
sweep_all('after unloading', good, bad)

close_window
close_audio_device
sweep_all('after close_window', good, bad, keep_closed: true)
