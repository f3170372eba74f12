# The interpreter's build configuration: mruby 3.1 from Debian's source package (with Debian's
# patches), the same version, gems and settings on every target. scripts/build-mruby.sh runs
# rake with this file; ZANDOR_MRUBY_TARGETS names the targets to build beside the host.
#
#   host   the desktop interpreter (libmruby.a) and mrbc, which compiles every script image
#   fuzz   the interpreter for the libFuzzer targets: clang with AddressSanitizer and
#          UndefinedBehaviorSanitizer and libFuzzer's coverage (see scripts/fuzz.sh)
#   wasm   the interpreter for the web, cross-compiled with emscripten (emcc, emar)
#
# Settings: 64-bit Integer everywhere; word boxing, mruby's default and Debian's (on 64-bit words
# a Float is stored in the value itself, its two lowest mantissa bits dropped; on WebAssembly's
# 32-bit words a Float is a full double on the heap); strings count characters (UTF-8).

MRuby::Lockfile.disable   # the source version is the cache's key; no lock file beside this one

targets = (ENV['ZANDOR_MRUBY_TARGETS'] || '').split(',')
# GCC's intermediate code rides along (fat objects), for the Release build's link-time
# optimisation across the interpreter and the binding layer; other links use the machine code.
optimise = %w[-O2 -flto=auto -ffat-lto-objects]

configure = lambda do |conf|
  # Debian's gem set (its build uses mruby's default gembox), plus sleep and catch/throw.
  %w[stdlib stdlib-ext stdlib-io math metaprog].each { |box| conf.gembox box }
  conf.gem core: 'mruby-sleep'
  conf.gem core: 'mruby-catch'
  conf.cc.defines += %w[MRB_INT64 MRB_UTF8_STRING MRB_WORD_BOXING]
end

MRuby::Build.new('host') do |conf|
  conf.toolchain :gcc
  configure.call(conf)
  conf.gem core: 'mruby-bin-mrbc'
  conf.gem core: 'mruby-bin-config'     # mruby-config: the flags a program built on it needs
  conf.cc.flags = [%w[-std=gnu99 -g -Wall -Wundef -fPIE], optimise]
  conf.linker.flags = []
end

if targets.include?('fuzz')
  MRuby::CrossBuild.new('fuzz') do |conf|
    conf.toolchain :clang
    configure.call(conf)
    conf.cc.flags = %w[-std=gnu99 -g -O1 -fno-omit-frame-pointer -fPIE
                       -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined]
  end
end

if targets.include?('wasm')
  MRuby::CrossBuild.new('wasm') do |conf|
    conf.toolchain :clang
    configure.call(conf)
    conf.cc.command = 'emcc'
    conf.cc.flags = %w[-std=gnu99 -g -Wall -O2]
    conf.linker.command = 'emcc'
    conf.archiver.command = 'emar'
  end
end
