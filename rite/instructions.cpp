// Each irep's code: every instruction decodes inside its code (mruby/ops.h layouts, EXT
// prefixes), names registers below the irep's register count, pool, symbol and child indexes
// inside their tables and jumps onto instruction starts; catch handlers stay inside the code;
// and registers whose objects the interpreter uses unchecked hold what the compiler would have
// put there.

#include "rite/rite.h"
#include "rite/refusal.h"

#include <algorithm>

#include <mruby.h>
#include <mruby/version.h>
#include <mruby/dump.h>
#include <mruby/irep.h>
#include <mruby/opcode.h>

namespace {

// Operand layouts of ops.h, one entry per opcode in its order.
enum Operands { Z, B, BB, BBB, BS, BSS, S, W };

} // namespace

static const Operands OPERAND_LAYOUT[] = {
#define OPCODE(name, layout) layout,
#include <mruby/ops.h>
#undef OPCODE
};

static constexpr int OPCODE_COUNT = sizeof OPERAND_LAYOUT/sizeof OPERAND_LAYOUT[0];

// What each instruction reads and writes below is mruby 3.1's VM (src/vm.c), its 106 opcodes:
// another interpreter version must have every case read again.
static_assert(MRUBY_RELEASE_MAJOR == 3 && MRUBY_RELEASE_MINOR == 1,
              "the bytecode verifier was written for mruby 3.1's VM: check every instruction again");
static_assert(OPCODE_COUNT == 106, "mruby's instruction set changed: check every instruction again");

namespace {

struct Instruction {
  uint32_t at, next;
  uint8_t op;
  uint32_t a, b, c;
};

class CodeChecker {
public:
  explicit CodeChecker(std::string &reason) : why(reason) {}

  bool check_code(const uint8_t *iseq, uint32_t ilen, const uint8_t *handlers, uint32_t clen, const IrepTables &tables);

private:
  std::string &why;

  bool check_operands(const Instruction &insn, const IrepTables &tables, const std::vector<uint8_t> &starts, uint32_t ilen);
  bool check_register_kinds(const std::vector<Instruction> &code, const std::vector<uint32_t> &entries, uint32_t nregs);
};

} // namespace

// Decodes one instruction at `pc`, with an EXT1/EXT2/EXT3 prefix widening its first, second or
// both operands to 16 bits, as the interpreter's FETCH macros do.
static bool
decode(const uint8_t *iseq, uint32_t ilen, uint32_t pc, Instruction &insn)
{
  uint32_t at = pc;
  int op = iseq[at++];
  int ext = 0;
  if (op == OP_EXT1 || op == OP_EXT2 || op == OP_EXT3) {
    ext = op - OP_EXT1 + 1;
    if (at >= ilen) return false;
    op = iseq[at++];
    if (op == OP_EXT1 || op == OP_EXT2 || op == OP_EXT3) return false;
  }
  if (op >= OPCODE_COUNT) return false;
  const Operands layout = OPERAND_LAYOUT[op];
  const int first = (ext == 1 || (ext == 3 && layout != B)) ? 2 : 1;
  const int second = (ext & 2) ? 2 : 1;
  int widths[3] = { 0, 0, 0 };
  switch (layout) {
    case Z:   break;
    case B:   widths[0] = first; break;
    case BB:  widths[0] = first; widths[1] = second; break;
    case BBB: widths[0] = first; widths[1] = second; widths[2] = 1; break;
    case BS:  widths[0] = first; widths[1] = 2; break;
    case BSS: widths[0] = first; widths[1] = 2; widths[2] = 2; break;
    case S:   widths[0] = 2; break;
    case W:   widths[0] = 3; break;
  }
  uint32_t values[3] = { 0, 0, 0 };
  for (int i = 0; i < 3; i++) {
    if (ilen - at < (uint32_t)widths[i]) return false;
    for (int k = 0; k < widths[i]; k++) values[i] = values[i] << 8 | iseq[at++];
  }
  insn = { pc, at, (uint8_t)op, values[0], values[1], values[2] };
  return true;
}

// The one register past an irep's count that compiled code uses. mrbc 3.1 compiles
// `def self.name` to SCLASS R[a], METHOD R[a+1], DEF R[a] (which reads R[a+1]) without counting
// R[a+1], so where that is the irep's deepest register METHOD writes R[nregs] and DEF reads it.
// The interpreter gives every frame that slot: each way into a frame extends the value stack
// with mrb_stack_extend(nregs) or more, which leaves stack + nregs below the stack's end. The
// exception is a fiber's first frame, 64 slots (FIBER_STACK_INIT_SIZE) for a block of at most 64
// registers, so an irep of exactly 64 gets no such slot. The collector neither marks nor keeps
// the slot: the register check lets DEF read it only straight after the METHOD that filled it.
static constexpr uint32_t FIBER_FIRST_FRAME_SLOTS = 64;

static bool
uses_spare_register(const Instruction &insn, uint32_t nregs)
{
  if (nregs == FIBER_FIRST_FRAME_SLOTS) return false;
  return (insn.op == OP_METHOD && insn.a == nregs) || (insn.op == OP_DEF && insn.a + 1 == nregs);
}

// Registers a call touches from R[a]: the receiver, its arguments (n of them, or one array when
// n is 15), its keyword pairs (k of them, or one hash when k is 15) and the block slot.
static uint32_t
call_span(uint32_t counts)
{
  const uint32_t n = counts & 0xf, k = (counts >> 4) & 0xf;
  return 1 + (n == 15 ? 1 : n) + (k == 15 ? 1 : 2*k);
}

// Registers an ARGARY or BLKPUSH reads from the method's own arguments (16 bits: m1 5, rest 1,
// m2 5, keywords 1, level 4): the arguments and the block after them, from R[1]. At a deeper
// level they are read from an enclosing frame, which the interpreter checks itself.
static uint32_t
argument_span(uint32_t bits)
{
  if ((bits & 0xf) != 0) return 0;
  const uint32_t m1 = (bits >> 11) & 0x1f, rest = (bits >> 10) & 1, m2 = (bits >> 5) & 0x1f, dict = (bits >> 4) & 1;
  return 1 + m1 + rest + m2 + dict + 1;
}

bool
CodeChecker::check_operands(const Instruction &insn, const IrepTables &tables, const std::vector<uint8_t> &starts, uint32_t ilen)
{
  const uint32_t a = insn.a, b = insn.b, c = insn.c;
  uint32_t last_register = 0;     // one past the highest register used; 0 for none
  auto uses = [&last_register](uint32_t first, uint32_t count) {
    if (count > 0 && first + count > last_register) last_register = first + count;
  };
  auto symbol = [&](uint32_t index) {
    return index < tables.symbol_present.size() && tables.symbol_present[index];
  };
  auto string = [&](uint32_t index) {
    return index < tables.pool.size() && tables.pool[index] == POOL_STRING;
  };
  int32_t jump = 0;
  bool jumps = false;

  switch (insn.op) {
    case OP_NOP: case OP_KEYEND: case OP_STOP: case OP_DEBUG:
      break;
    case OP_MOVE: case OP_RESCUE: case OP_AREF: case OP_ASET:
      uses(a, 1); uses(b, 1); break;
    case OP_LOADL:
      uses(a, 1);
      if (b >= tables.pool.size()) return refuse(why, "pool index %u out of range at %u", b, insn.at);
      break;
    case OP_LOADI: case OP_LOADINEG: case OP_LOADI__1: case OP_LOADI_0: case OP_LOADI_1: case OP_LOADI_2:
    case OP_LOADI_3: case OP_LOADI_4: case OP_LOADI_5: case OP_LOADI_6: case OP_LOADI_7: case OP_LOADI16:
    case OP_LOADI32: case OP_LOADNIL: case OP_LOADSELF: case OP_LOADT: case OP_LOADF: case OP_GETUPVAR:
    case OP_SETUPVAR: case OP_EXCEPT: case OP_RAISEIF: case OP_RETURN: case OP_RETURN_BLK: case OP_BREAK:
    case OP_ADDI: case OP_SUBI: case OP_ARYDUP: case OP_INTERN: case OP_OCLASS: case OP_SCLASS: case OP_TCLASS:
      uses(a, 1); break;
    case OP_LOADSYM: case OP_GETGV: case OP_SETGV: case OP_GETSV: case OP_SETSV: case OP_GETIV: case OP_SETIV:
    case OP_GETCV: case OP_SETCV: case OP_GETCONST: case OP_SETCONST: case OP_GETMCNST: case OP_KEY_P:
    case OP_KARG: case OP_MODULE:
      uses(a, 1);
      if (!symbol(b)) return refuse(why, "symbol index %u out of range at %u", b, insn.at);
      break;
    case OP_SETMCNST: case OP_CLASS: case OP_DEF:
      uses(a, 2);
      if (!symbol(b)) return refuse(why, "symbol index %u out of range at %u", b, insn.at);
      break;
    case OP_GETIDX: case OP_ADD: case OP_SUB: case OP_MUL: case OP_DIV: case OP_EQ: case OP_LT: case OP_LE:
    case OP_GT: case OP_GE: case OP_ARYCAT: case OP_STRCAT: case OP_HASHCAT: case OP_RANGE_INC: case OP_RANGE_EXC:
      uses(a, 2); break;
    case OP_SETIDX:
      uses(a, 3); break;
    case OP_JMP: case OP_JMPUW:
      jump = (int16_t)a; jumps = true; break;
    case OP_JMPIF: case OP_JMPNOT: case OP_JMPNIL:
      uses(a, 1); jump = (int16_t)b; jumps = true; break;
    case OP_SSEND: case OP_SSENDB: case OP_SEND: case OP_SENDB:
      uses(a, call_span(c) + 1);
      if (!symbol(b)) return refuse(why, "symbol index %u out of range at %u", b, insn.at);
      break;
    case OP_SUPER:
      uses(a, call_span(b) + 1); break;
    case OP_ARGARY:
      uses(a, 2 + ((b >> 4) & 1)); uses(0, argument_span(b)); break;
    case OP_BLKPUSH:
      uses(a, 1); uses(0, argument_span(b)); break;
    case OP_ENTER: {
      // 23 bits: m1 5, optional 5, rest 1, m2 5, keywords 5, keyword rest 1, block 1. The
      // arguments go to R[1] onwards, then the keyword hash, then the block.
      const uint32_t m1 = (a >> 18) & 0x1f, optional = (a >> 13) & 0x1f, rest = (a >> 12) & 1, m2 = (a >> 7) & 0x1f;
      const uint32_t keywords = (a >> 2) & 0x1f, dict = (a >> 1) & 1;
      uses(0, 1 + m1 + optional + rest + m2 + ((keywords > 0 || dict) ? 1 : 0) + 1);
      break;
    }
    case OP_ARRAY:
      uses(a, 1); uses(a, b); break;
    case OP_ARRAY2:
      uses(a, 1); uses(b, c); break;
    case OP_ARYPUSH:
      uses(a, b + 1); break;
    case OP_APOST:
      uses(a, c + 1); break;
    case OP_SYMBOL: case OP_STRING:
      uses(a, 1);
      if (!string(b)) return refuse(why, "pool index %u is not a string at %u", b, insn.at);
      break;
    case OP_HASH:
      uses(a, 1); uses(a, 2*b); break;
    case OP_HASHADD:
      uses(a, 2*b + 1); break;
    case OP_LAMBDA: case OP_BLOCK: case OP_METHOD: case OP_EXEC:
      uses(a, 1);
      if (b >= tables.rlen) return refuse(why, "child irep %u out of range at %u", b, insn.at);
      break;
    case OP_ALIAS:
      if (!symbol(a) || !symbol(b)) return refuse(why, "symbol index out of range at %u", insn.at);
      break;
    case OP_UNDEF:
      if (!symbol(a)) return refuse(why, "symbol index %u out of range at %u", a, insn.at);
      break;
    case OP_ERR:
      if (!string(a)) return refuse(why, "pool index %u is not a string at %u", a, insn.at);
      break;
    default:   // OP_CALL only runs inside the interpreter's own Proc#call
      return refuse(why, "opcode %u not allowed at %u", insn.op, insn.at);
  }
  const uint32_t limit = tables.nregs + (uses_spare_register(insn, tables.nregs) ? 1 : 0);
  if (last_register > limit)
    return refuse(why, "register %u out of range (%u registers) at %u", last_register - 1, tables.nregs, insn.at);
  if (jumps) {
    const int64_t target = (int64_t)insn.next + jump;
    if (target < 0 || target >= ilen || !starts[target]) return refuse(why, "jump from %u to %lld lands outside the code", insn.at, (long long)target);
  }
  return true;
}

bool
CodeChecker::check_code(const uint8_t *iseq, uint32_t ilen, const uint8_t *handlers, uint32_t clen, const IrepTables &tables)
{
  if (ilen == 0) return refuse(why, "empty code");
  std::vector<uint8_t> starts(ilen, 0);
  std::vector<Instruction> code;
  for (uint32_t pc = 0; pc < ilen;) {
    Instruction insn;
    if (!decode(iseq, ilen, pc, insn)) return refuse(why, "undecodable instruction at %u", pc);
    starts[pc] = 1;
    code.push_back(insn);
    pc = insn.next;
  }
  for (const Instruction &insn : code)
    if (!check_operands(insn, tables, starts, ilen)) return false;

  // The interpreter would run on past the code after anything but a jump, return or raise.
  switch (code.back().op) {
    case OP_RETURN: case OP_RETURN_BLK: case OP_BREAK: case OP_STOP: case OP_JMP: case OP_JMPUW: case OP_ERR:
      break;
    default:
      return refuse(why, "code does not end in a jump or return");
  }

  std::vector<uint32_t> entries = { 0 };
  for (uint32_t i = 0; i < clen; i++) {
    const mrb_irep_catch_handler *handler = (const mrb_irep_catch_handler *)(handlers + i*CATCH_HANDLER_SIZE);
    const uint32_t begin = bin_to_uint32(handler->begin), end = bin_to_uint32(handler->end);
    const uint32_t target = bin_to_uint32(handler->target);
    if (handler->type > MRB_CATCH_ENSURE || begin > end || end > ilen || target >= ilen || !starts[target])
      return refuse(why, "catch handler %u out of range", i);
    entries.push_back(target);
  }
  return check_register_kinds(code, entries, tables.nregs);
}

namespace {

// What a register is known to hold. Some instructions use a register's object without checking
// its type (DEF, EXEC, ARYPUSH, STRCAT, a call with spread arguments, ...): the compiler only emits
// them after the instruction that made the object, and a damaged image must do the same.
enum Kind : uint8_t { ANY, CLASS, PROC, ARRAY, HASH, STRING, EXCEPTION, NIL };

} // namespace

static Kind
join(Kind x, Kind y)
{
  if (x == y) return x;
  if ((x == EXCEPTION && y == NIL) || (x == NIL && y == EXCEPTION)) return EXCEPTION;   // EXCEPT gives nil too
  return ANY;
}

// Registers an instruction may overwrite, first and count (the interpreter's fallbacks to a
// method call reuse the registers after R[a]).
static void
clobbered(const Instruction &insn, uint32_t &first, uint32_t &count)
{
  const uint32_t a = insn.a, b = insn.b, c = insn.c;
  first = a;
  count = 1;
  switch (insn.op) {
    case OP_NOP: case OP_STOP: case OP_DEBUG: case OP_KEYEND: case OP_JMP: case OP_JMPUW: case OP_JMPIF:
    case OP_JMPNOT: case OP_JMPNIL: case OP_RETURN: case OP_RETURN_BLK: case OP_BREAK: case OP_RAISEIF:
    case OP_SETGV: case OP_SETSV: case OP_SETIV: case OP_SETCV: case OP_SETCONST: case OP_SETMCNST:
    case OP_SETUPVAR: case OP_ASET: case OP_ALIAS: case OP_UNDEF: case OP_ERR:
      count = 0; break;
    case OP_RESCUE: first = b; break;
    case OP_ARRAY2: break;
    case OP_ADDI: case OP_SUBI: count = 3; break;
    case OP_ADD: case OP_SUB: case OP_MUL: case OP_DIV: case OP_EQ: case OP_LT: case OP_LE: case OP_GT: case OP_GE:
    case OP_GETIDX: count = 3; break;
    case OP_SETIDX: count = 4; break;
    case OP_SSEND: case OP_SSENDB: case OP_SEND: case OP_SENDB: count = call_span(c) + 1; break;
    case OP_SUPER: count = call_span(b) + 1; break;
    case OP_ARGARY: count = 3 + ((b >> 4) & 1); break;
    case OP_APOST: count = c + 1; break;
    case OP_ENTER: first = 0; count = 64 + 1; break;   // up to every argument slot and the block
    default: break;
  }
}

bool
CodeChecker::check_register_kinds(const std::vector<Instruction> &code, const std::vector<uint32_t> &entries, uint32_t nregs)
{
  // Only registers that instructions name matter; the table is instructions x those registers,
  // and the spare register past the count when METHOD fills it.
  uint32_t tracked = 1;
  bool spare = false;
  for (const Instruction &insn : code) {
    uint32_t first, count;
    clobbered(insn, first, count);
    tracked = std::max(tracked, std::min(first + count, nregs));
    tracked = std::max(tracked, std::min(std::max(insn.a, insn.b) + 2, nregs));
    spare = spare || (insn.op == OP_METHOD && uses_spare_register(insn, nregs));
  }
  if (spare) tracked = nregs + 1;
  if ((uint64_t)code.size()*tracked > ((uint64_t)1 << 26)) return refuse(why, "code too large to check");

  std::vector<int32_t> index_of(code.back().next, -1);
  for (size_t i = 0; i < code.size(); i++) index_of[code[i].at] = (int32_t)i;
  std::vector<Kind> states(code.size()*tracked, ANY);
  std::vector<uint8_t> reached(code.size(), 0);
  std::vector<size_t> pending;
  for (uint32_t pc : entries) {
    const size_t i = (size_t)index_of[pc];
    if (!reached[i]) pending.push_back(i);
    reached[i] = 1;                       // everything unknown on entry and at a handler
  }

  std::vector<Kind> kind(tracked);
  auto at = [&kind, tracked](uint32_t r) { return r < tracked ? kind[r] : ANY; };
  auto flow_to = [&](size_t target) {
    Kind *state = &states[target*tracked];
    bool changed = !reached[target];
    for (uint32_t r = 0; r < tracked; r++) {
      const Kind merged = reached[target] ? join(state[r], kind[r]) : kind[r];
      changed = changed || merged != state[r];
      state[r] = merged;
    }
    reached[target] = 1;
    if (changed) pending.push_back(target);
  };

  while (!pending.empty()) {
    const size_t i = pending.back();
    pending.pop_back();
    const Instruction &insn = code[i];
    std::copy(&states[i*tracked], &states[i*tracked] + tracked, kind.begin());
    const uint32_t a = insn.a, b = insn.b, c = insn.c;

    bool ok = true;
    switch (insn.op) {
      case OP_DEF: ok = at(a) == CLASS && at(a + 1) == PROC; break;
      case OP_EXEC: ok = at(a) == CLASS; break;
      case OP_ARYPUSH: ok = at(a) == ARRAY; break;
      case OP_ARYCAT: ok = at(a) == ARRAY || at(a) == NIL; break;
      case OP_ASET: ok = at(b) == ARRAY; break;
      case OP_HASHADD: case OP_HASHCAT: ok = at(a) == HASH; break;
      case OP_STRCAT: case OP_INTERN: ok = at(a) == STRING; break;
      case OP_RAISEIF: ok = at(a) == EXCEPTION || at(a) == NIL; break;
      case OP_SSEND: case OP_SSENDB: case OP_SEND: case OP_SENDB: case OP_SUPER: {
        // Spread arguments arrive as one array, spread keywords as one hash.
        const uint32_t counts = insn.op == OP_SUPER ? b : c;
        const uint32_t n = counts & 0xf, k = (counts >> 4) & 0xf;
        ok = (n != 15 || at(a + 1) == ARRAY) && (k != 15 || at(a + 1 + (n == 15 ? 1 : n)) == HASH);
        break;
      }
      default: break;
    }
    if (!ok) return refuse(why, "instruction at %u uses a register that does not hold what it needs", insn.at);

    // What the instruction leaves behind.
    uint32_t first, count;
    clobbered(insn, first, count);
    Kind result = ANY;
    switch (insn.op) {
      case OP_MOVE: result = at(b); break;
      case OP_TCLASS: case OP_OCLASS: case OP_CLASS: case OP_MODULE: case OP_SCLASS: result = CLASS; break;
      case OP_METHOD: case OP_LAMBDA: case OP_BLOCK: result = PROC; break;
      case OP_ARRAY: case OP_ARRAY2: case OP_ARYDUP: case OP_ARYCAT: case OP_ARYPUSH: case OP_APOST: case OP_ARGARY:
        result = ARRAY; break;
      case OP_HASH: case OP_HASHADD: case OP_HASHCAT: result = HASH; break;
      case OP_STRING: case OP_STRCAT: result = STRING; break;
      case OP_EXCEPT: result = EXCEPTION; break;
      case OP_LOADNIL: result = NIL; break;
      default: break;
    }
    for (uint32_t r = first; r < first + count && r < tracked; r++) kind[r] = ANY;
    if (count > 0 && first < tracked) kind[first] = result;
    // Anything but the METHOD that fills it may run the collector, which empties the spare register
    if (spare && !(insn.op == OP_METHOD && a == nregs)) kind[nregs] = ANY;
    if (insn.op == OP_ARGARY && ((b >> 4) & 1) && a + 1 < tracked) kind[a + 1] = HASH;

    // Where it goes next.
    bool falls_through = true;
    switch (insn.op) {
      case OP_JMP: case OP_JMPUW: case OP_RETURN: case OP_RETURN_BLK: case OP_BREAK: case OP_STOP: case OP_ERR:
        falls_through = false; break;
      default: break;
    }
    if (insn.op == OP_JMP || insn.op == OP_JMPUW || insn.op == OP_JMPIF || insn.op == OP_JMPNOT || insn.op == OP_JMPNIL) {
      const int32_t offset = (int16_t)(insn.op == OP_JMP || insn.op == OP_JMPUW ? a : b);
      flow_to((size_t)index_of[insn.next + offset]);
    }
    if (falls_through && i + 1 < code.size()) flow_to(i + 1);
  }
  return true;
}

bool
check_irep_code(const uint8_t *iseq, uint32_t ilen, const uint8_t *handlers, uint32_t clen, const IrepTables &tables,
                std::string &why)
{
  return CodeChecker(why).check_code(iseq, ilen, handlers, clen, tables);
}
