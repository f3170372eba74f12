// The structural check of compiled programs read from disk: everything the compiler makes
// passes, each kind of damage is refused with its reason, and no byte-mutated program that the
// check lets through crashes the interpreter.

#include "rite/rite.h"

#include <gtest/gtest.h>

#include <mruby.h>
#include <mruby/irep.h>
#include <mruby/opcode.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::vector<uint8_t> ReadBytes(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Fixture(const char *name) { return std::string(FIXTURES_DIR) + "/bytecode/" + name; }

// Every program the build compiled for these tests, with its path.
std::vector<std::pair<std::string, std::vector<uint8_t>>> CompiledPrograms()
{
    std::vector<std::pair<std::string, std::vector<uint8_t>>> programs;
    for (const auto &entry : std::filesystem::directory_iterator(COMPILED_DIR))
        if (entry.path().extension() == ".mrb") programs.emplace_back(entry.path().string(), ReadBytes(entry.path().string()));
    return programs;
}

} // namespace

TEST(BytecodeCheck, EveryCompiledProgramPasses)
{
    const auto programs = CompiledPrograms();
    ASSERT_GT(programs.size(), 20u);
    for (const auto &[path, bytes] : programs) {
        std::string why;
        EXPECT_TRUE(check_bytecode(bytes.data(), bytes.size(), why)) << path << ": " << why;
        EXPECT_EQ(why, "");
    }
    const std::vector<uint8_t> debug = ReadBytes(Fixture("sample_debug.mrb"));
    std::string why;
    EXPECT_TRUE(check_bytecode(debug.data(), debug.size(), why)) << why;
}

TEST(BytecodeCheck, DamagedProgramsAreRefusedWithTheReason)
{
    struct Case { const char *file; const char *reason; };
    const Case cases[] = {
        { "def_target_not_class.mrb",    "instruction at 5 uses a register that does not hold what it needs" },
        { "child_irep_out_of_range.mrb", "child irep 7 out of range at 2" },
        { "register_out_of_range.mrb",   "register 200 out of range (6 registers) at 30" },
        { "symbol_out_of_range.mrb",     "symbol index 48 out of range at 19" },
        { "jump_outside_code.mrb",       "jump from 4 to 16394 lands outside the code" },
        { "unknown_opcode.mrb",          "undecodable instruction at 8" },
        { "pool_entry_not_string.mrb",   "pool index 0 is not a string at 10" },
        { "record_size_wrong.mrb",       "irep record at 32 states 190 bytes but holds 126" },
        { "debug_lines_misplaced.mrb",   "DBG file 0 of the record at 313 starts at 3858759680" },
        { "truncated.mrb",               "states 357 bytes but the file has 178" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.file);
        const std::vector<uint8_t> bytes = ReadBytes(Fixture(c.file));
        ASSERT_FALSE(bytes.empty());
        std::string why;
        EXPECT_FALSE(check_bytecode(bytes.data(), bytes.size(), why));
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    }

    // Headers and section tables: nothing, a foreign format, another version, a size beyond the file.
    const std::vector<uint8_t> good = ReadBytes(Fixture("sample_debug.mrb"));
    struct Edit { const char *reason; size_t at; std::vector<uint8_t> bytes; size_t keep; };
    const Edit edits[] = {
        { "shorter than its header",      0,  {}, 0 },
        { "no RITE header",               0,  { 'R', 'I', 'F', 'F' }, good.size() },
        { "format version 0200",          4,  { '0', '2' }, good.size() },
        { "but the file has",             8,  { 0x7f }, good.size() },
        { "section IREP at 20 has a bad size", 24, { 0, 0, 0, 0 }, good.size() },
        { "unknown section at 20",        20, { 'I', 'R', 'E', 'X' }, good.size() },
    };
    for (const Edit &edit : edits) {
        SCOPED_TRACE(edit.reason);
        std::vector<uint8_t> bytes = good;
        std::copy(edit.bytes.begin(), edit.bytes.end(), bytes.begin() + edit.at);
        bytes.resize(edit.keep);
        std::string why;
        EXPECT_FALSE(check_bytecode(bytes.data(), bytes.size(), why));
        EXPECT_NE(why.find(edit.reason), std::string::npos) << why;
    }
}

// mrbc compiles `def self.name` (SCLASS, METHOD, DEF) one register past the irep's count when
// that is its deepest use (tests/fixtures/bytecode/singleton_methods.rb, compiled above, has the
// real compiler's cases). The check accepts that one slot for that pair, and nothing else.
TEST(BytecodeCheck, TheRegisterPastTheCountOnlyForASingletonDefinition)
{
    struct Case {
        const char *what;
        uint32_t nregs;
        std::vector<uint8_t> code;
        const char *reason;       // nullptr: accepted
    };
    const uint8_t self = OP_LOADSELF, sclass = OP_SCLASS, method = OP_METHOD, def = OP_DEF, ret = OP_RETURN;
    const Case cases[] = {
        { "as mrbc emits it", 2,
          { self, 1, sclass, 1, method, 2, 0, def, 1, 0, ret, 1 }, nullptr },
        { "in a large irep", 63,
          { self, 62, sclass, 62, method, 63, 0, def, 62, 0, ret, 62 }, nullptr },
        { "read by anything but DEF", 2,
          { self, 1, sclass, 1, method, 2, 0, OP_MOVE, 1, 2, ret, 1 }, "register 2 out of range (2 registers) at 7" },
        { "two past the count", 2,
          { self, 1, sclass, 1, method, 3, 0, def, 2, 0, ret, 1 }, "register 3 out of range (2 registers) at 4" },
        { "written by anything but METHOD", 2,
          { self, 1, sclass, 1, OP_LOADNIL, 2, def, 1, 0, ret, 1 }, "register 2 out of range (2 registers) at 4" },
        { "DEF without the METHOD", 2,
          { self, 1, sclass, 1, def, 1, 0, ret, 1 }, "instruction at 4 uses a register that does not hold what it needs" },
        { "an instruction between METHOD and DEF", 2,
          { self, 1, sclass, 1, method, 2, 0, OP_LOADNIL, 0, def, 1, 0, ret, 1 },
          "instruction at 9 uses a register that does not hold what it needs" },
        { "DEF reached by a jump", 2,
          { self, 1, sclass, 1, method, 2, 0, OP_JMP, 0, 0, def, 1, 0, ret, 1 },
          "instruction at 10 uses a register that does not hold what it needs" },
        // A fiber's first frame has 64 slots for a block of up to 64 registers: none to spare
        { "in an irep of 64 registers", 64,
          { self, 63, sclass, 63, method, 64, 0, def, 63, 0, ret, 63 }, "register 64 out of range (64 registers) at 4" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const IrepTables tables = { c.nregs, 1, {}, { true } };
        std::string why;
        const bool sound = check_irep_code(c.code.data(), (uint32_t)c.code.size(), nullptr, 0, tables, why);
        if (c.reason == nullptr) {
            EXPECT_TRUE(sound) << why;
        } else {
            EXPECT_FALSE(sound);
            EXPECT_EQ(why, c.reason);
        }
    }
}

// 2,000 programs with one to four bytes overwritten, as a damaged disk or download leaves them.
// Each one the check lets through is loaded and run by the interpreter in a child process, in a
// scratch folder with its output discarded; the child must end normally (or run on until its
// time is up: a changed jump can make an endless loop, as source code can). Before the check,
// about one such program in seventy crashed the interpreter.
TEST(BytecodeCheck, ByteMutatedProgramsNeverCrashTheInterpreter)
{
    const auto programs = CompiledPrograms();
    ASSERT_FALSE(programs.empty());
    const std::filesystem::path scratch = std::filesystem::temp_directory_path() / ("bytecode_check_" + std::to_string(getpid()));
    std::filesystem::create_directories(scratch);

    uint32_t seed = 20240611;
    auto next = [&seed]() { seed = seed*1664525u + 1013904223u; return seed >> 8; };
    int refused = 0, ran = 0, endless = 0;
    std::vector<std::string> crashes;
    for (int round = 0; round < 2000; round++) {
        const auto &[path, original] = programs[round % programs.size()];
        std::vector<uint8_t> bytes = original;
        const int changes = 1 + (int)(next() % 4);
        for (int c = 0; c < changes; c++) bytes[next() % bytes.size()] = (uint8_t)next();
        std::string why;
        if (!check_bytecode(bytes.data(), bytes.size(), why)) {
            refused++;
            continue;
        }
        ran++;
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            alarm(5);
            const int null = open("/dev/null", O_RDWR);
            dup2(null, 0);
            dup2(null, 1);
            dup2(null, 2);
            if (chdir(scratch.c_str()) != 0) _exit(0);
            mrb_state *mrb = mrb_open();
            if (mrb != nullptr) mrb_load_irep_buf(mrb, bytes.data(), bytes.size());
            _exit(0);   // no mrb_close: a damaged program may leave the heap in any state it likes
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) {
            endless++;
        } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            const std::string kept = (scratch / ("crash_" + std::to_string(round) + ".mrb")).string();
            std::ofstream(kept, std::ios::binary).write((const char *)bytes.data(), (std::streamsize)bytes.size());
            crashes.push_back(path + " (mutated copy kept as " + kept + ")");
        }
    }
    printf("2000 mutated programs: %d refused, %d ran, %d still running after 5 s, %zu crashed\n", refused, ran, endless,
           crashes.size());
    EXPECT_TRUE(crashes.empty()) << crashes.size() << " crashed, first from " << crashes.front();
    EXPECT_GT(ran, 100);
    if (crashes.empty()) std::filesystem::remove_all(scratch);
}
