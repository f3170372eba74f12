// Checks a RITE0300 image against the layout mruby 3.1 reads (mruby/dump.h, mruby/irep.h) and
// its instruction set (mruby/ops.h): the header and every section stay inside the image, each
// irep record's counts and lengths add up to its stated size, and every instruction decodes
// inside its code with its registers below the irep's register count, its pool, symbol and
// child indexes inside their tables and its jumps on instruction starts.

#include "host/bytecode_check.h"

#include <cstdarg>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <vector>

#include <mruby.h>
#include <mruby/debug.h>
#include <mruby/dump.h>
#include <mruby/irep.h>
#include <mruby/opcode.h>

namespace {

// Operand layouts of ops.h, one entry per opcode in its order.
enum Operands { Z, B, BB, BBB, BS, BSS, S, W };

const Operands operand_layout[] = {
#define OPCODE(name, layout) layout,
#include <mruby/ops.h>
#undef OPCODE
};

constexpr int opcode_count = sizeof operand_layout/sizeof operand_layout[0];
constexpr size_t catch_handler_size = 13;   // type, begin, end, target
constexpr int deepest_nesting = 256;

// Reads big-endian numbers and byte runs, never past `end`.
struct Reader {
  const uint8_t *data;
  size_t at;
  size_t end;

  size_t left() const { return end - at; }
  bool u8(uint32_t &v) { if (left() < 1) return false; v = data[at]; at += 1; return true; }
  bool u16(uint32_t &v) { if (left() < 2) return false; v = bin_to_uint16(data + at); at += 2; return true; }
  bool u32(uint32_t &v) { if (left() < 4) return false; v = bin_to_uint32(data + at); at += 4; return true; }
  bool skip(size_t n) { if (left() < n) return false; at += n; return true; }
};

struct IrepShape {
  uint32_t nlocals;
  uint32_t ilen;
};

enum PoolKind : uint8_t { POOL_STRING, POOL_NUMBER };

// What one irep's instructions may refer to.
struct IrepTables {
  uint32_t nregs;
  uint32_t rlen;
  std::vector<uint8_t> pool;          // PoolKind of each entry
  std::vector<bool> symbol_present;   // false for a null symbol
};

struct Instruction {
  uint32_t at, next;
  uint8_t op;
  uint32_t a, b, c;
};

class Checker {
public:
  std::string why;
  std::vector<IrepShape> ireps;   // every irep in record order (depth first, parent first)

  bool
  fail(const char *format, ...)
  {
    char text[160];
    va_list args;
    va_start(args, format);
    vsnprintf(text, sizeof text, format, args);
    va_end(args);
    why = text;
    return false;
  }

  bool check_image(const uint8_t *data, size_t size);

private:
  bool check_irep_section(Reader in);
  bool check_irep_record(Reader &in, int depth);
  bool check_code(const uint8_t *iseq, uint32_t ilen, const uint8_t *handlers, uint32_t clen, const IrepTables &tables);
  bool check_operands(const Instruction &insn, const IrepTables &tables, const std::vector<uint8_t> &starts, uint32_t ilen);
  bool check_register_kinds(const std::vector<Instruction> &code, const std::vector<uint32_t> &entries, uint32_t nregs);
  bool check_lv_section(Reader in);
  bool check_debug_section(Reader in);
  bool check_debug_record(Reader &in, uint32_t filenames, const IrepShape &irep);
};

bool
Checker::check_image(const uint8_t *data, size_t size)
{
  if (size < sizeof(rite_binary_header)) return fail("shorter than its header");
  const rite_binary_header *header = (const rite_binary_header *)data;
  if (memcmp(header->binary_ident, RITE_BINARY_IDENT, 4) != 0) return fail("no RITE header");
  if (memcmp(header->major_version, RITE_BINARY_MAJOR_VER, 2) != 0 ||
      memcmp(header->minor_version, RITE_BINARY_MINOR_VER, 2) != 0)
    return fail("format version %.4s, not " RITE_BINARY_FORMAT_VER, (const char *)header->major_version);
  const uint32_t stated = bin_to_uint32(header->binary_size);
  if (stated > size) return fail("states %u bytes but the file has %zu", stated, size);
  if (stated < sizeof(rite_binary_header)) return fail("states a size smaller than its header");

  Reader in = { data, sizeof(rite_binary_header), stated };
  bool seen_irep = false, seen_lv = false, seen_debug = false;
  for (;;) {
    const size_t start = in.at;
    if (in.left() < sizeof(rite_section_header)) return fail("ends without an END section");
    const rite_section_header *section = (const rite_section_header *)(data + start);
    const uint32_t length = bin_to_uint32(section->section_size);
    if (length < sizeof(rite_section_header) || length > in.left())
      return fail("section %.4s at %zu has a bad size", (const char *)section->section_ident, start);
    Reader body = { data, start, start + length };
    in.at = start + length;

    if (memcmp(section->section_ident, RITE_BINARY_EOF, 4) == 0) {
      if (!seen_irep) return fail("no IREP section");
      if (in.left() != 0) return fail("bytes after the END section");
      return true;
    }
    if (memcmp(section->section_ident, RITE_SECTION_IREP_IDENT, 4) == 0) {
      if (seen_irep) return fail("second IREP section");
      seen_irep = true;
      if (!check_irep_section(body)) return false;
    }
    else if (memcmp(section->section_ident, RITE_SECTION_LV_IDENT, 4) == 0) {
      if (!seen_irep || seen_lv) return fail("LVAR section out of place");
      seen_lv = true;
      body.at += sizeof(rite_section_lv_header);
      if (!check_lv_section(body)) return false;
    }
    else if (memcmp(section->section_ident, RITE_SECTION_DEBUG_IDENT, 4) == 0) {
      if (!seen_irep || seen_debug) return fail("DBG section out of place");
      seen_debug = true;
      body.at += sizeof(rite_section_debug_header);
      if (!check_debug_section(body)) return false;
    }
    else {
      return fail("unknown section at %zu", start);
    }
  }
}

bool
Checker::check_irep_section(Reader in)
{
  if (in.left() < sizeof(rite_section_irep_header)) return fail("IREP section shorter than its header");
  const rite_section_irep_header *header = (const rite_section_irep_header *)(in.data + in.at);
  if (memcmp(header->rite_version, RITE_VM_VER, 4) != 0) return fail("instruction set version is not " RITE_VM_VER);
  in.at += sizeof(rite_section_irep_header);
  if (!check_irep_record(in, 0)) return false;
  if (in.left() != 0) return fail("IREP section longer than its records");
  return true;
}

bool
Checker::check_irep_record(Reader &in, int depth)
{
  if (depth > deepest_nesting) return fail("ireps nested more than %d deep", deepest_nesting);
  const size_t start = in.at;
  uint32_t record_size, nlocals, nregs, rlen, clen, ilen;
  if (!in.u32(record_size) || !in.u16(nlocals) || !in.u16(nregs) || !in.u16(rlen) || !in.u16(clen) || !in.u32(ilen))
    return fail("irep record at %zu cut short", start);
  const uint8_t *iseq = in.data + in.at;
  if (!in.skip(ilen)) return fail("irep code at %zu runs past its section", start);
  const uint8_t *handlers = in.data + in.at;
  if (!in.skip((size_t)clen*catch_handler_size)) return fail("catch handlers at %zu run past their section", start);

  IrepTables tables = { nregs, rlen, {}, {} };
  uint32_t plen, slen;
  if (!in.u16(plen)) return fail("irep pool count at %zu cut short", start);
  tables.pool.reserve(plen);
  for (uint32_t i = 0; i < plen; i++) {
    uint32_t type, length;
    if (!in.u8(type)) return fail("pool entry %u at %zu cut short", i, start);
    bool ok;
    switch (type) {
      case IREP_TT_STR:
      case IREP_TT_SSTR:
        ok = in.u16(length) && in.left() > length && in.data[in.at + length] == '\0' && in.skip(length + 1);
        tables.pool.push_back(POOL_STRING);
        break;
      case IREP_TT_INT32: ok = in.skip(4); tables.pool.push_back(POOL_NUMBER); break;
      case IREP_TT_INT64:
      case IREP_TT_FLOAT: ok = in.skip(8); tables.pool.push_back(POOL_NUMBER); break;
      case IREP_TT_BIGINT:   // length, base, digits, NUL
        ok = in.u8(length) && in.skip(length + 2);
        tables.pool.push_back(POOL_NUMBER);
        break;
      default:
        return fail("pool entry %u at %zu has unknown type %u", i, start, type);
    }
    if (!ok) return fail("pool entry %u at %zu runs past its section", i, start);
  }
  if (!in.u16(slen)) return fail("irep symbol count at %zu cut short", start);
  tables.symbol_present.reserve(slen);
  for (uint32_t i = 0; i < slen; i++) {
    uint32_t length;
    if (!in.u16(length)) return fail("symbol %u at %zu cut short", i, start);
    tables.symbol_present.push_back(length != MRB_DUMP_NULL_SYM_LEN);
    if (length == MRB_DUMP_NULL_SYM_LEN) continue;
    if (in.left() <= length || in.data[in.at + length] != '\0') return fail("symbol %u at %zu runs past its section", i, start);
    in.skip(length + 1);
  }
  if (in.at - start != record_size) return fail("irep record at %zu states %u bytes but holds %zu", start, record_size, in.at - start);
  if (nlocals > nregs) return fail("irep at %zu has more locals than registers", start);

  if (!check_code(iseq, ilen, handlers, clen, tables)) {
    why += " in the irep at " + std::to_string(start);
    return false;
  }
  ireps.push_back({ nlocals, ilen });
  for (uint32_t i = 0; i < rlen; i++)
    if (!check_irep_record(in, depth + 1)) return false;
  return true;
}

// Decodes one instruction at `pc`, with an EXT1/EXT2/EXT3 prefix widening its first, second or
// both operands to 16 bits, as the interpreter's FETCH macros do.
bool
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
  if (op >= opcode_count) return false;
  const Operands layout = operand_layout[op];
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

// Registers a call touches from R[a]: the receiver, its arguments (n of them, or one array when
// n is 15), its keyword pairs (k of them, or one hash when k is 15) and the block slot.
uint32_t
call_span(uint32_t counts)
{
  const uint32_t n = counts & 0xf, k = (counts >> 4) & 0xf;
  return 1 + (n == 15 ? 1 : n) + (k == 15 ? 1 : 2*k);
}

// Registers an ARGARY or BLKPUSH reads from the method's own arguments (16 bits: m1 5, rest 1,
// m2 5, keywords 1, level 4): the arguments and the block after them, from R[1]. At a deeper
// level they are read from an enclosing frame, which the interpreter checks itself.
uint32_t
argument_span(uint32_t bits)
{
  if ((bits & 0xf) != 0) return 0;
  const uint32_t m1 = (bits >> 11) & 0x1f, rest = (bits >> 10) & 1, m2 = (bits >> 5) & 0x1f, dict = (bits >> 4) & 1;
  return 1 + m1 + rest + m2 + dict + 1;
}

bool
Checker::check_operands(const Instruction &insn, const IrepTables &tables, const std::vector<uint8_t> &starts, uint32_t ilen)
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
      if (b >= tables.pool.size()) return fail("pool index %u out of range at %u", b, insn.at);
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
      if (!symbol(b)) return fail("symbol index %u out of range at %u", b, insn.at);
      break;
    case OP_SETMCNST: case OP_CLASS: case OP_DEF:
      uses(a, 2);
      if (!symbol(b)) return fail("symbol index %u out of range at %u", b, insn.at);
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
      if (!symbol(b)) return fail("symbol index %u out of range at %u", b, insn.at);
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
      if (!string(b)) return fail("pool index %u is not a string at %u", b, insn.at);
      break;
    case OP_HASH:
      uses(a, 1); uses(a, 2*b); break;
    case OP_HASHADD:
      uses(a, 2*b + 1); break;
    case OP_LAMBDA: case OP_BLOCK: case OP_METHOD: case OP_EXEC:
      uses(a, 1);
      if (b >= tables.rlen) return fail("child irep %u out of range at %u", b, insn.at);
      break;
    case OP_ALIAS:
      if (!symbol(a) || !symbol(b)) return fail("symbol index out of range at %u", insn.at);
      break;
    case OP_UNDEF:
      if (!symbol(a)) return fail("symbol index %u out of range at %u", a, insn.at);
      break;
    case OP_ERR:
      if (!string(a)) return fail("pool index %u is not a string at %u", a, insn.at);
      break;
    default:   // OP_CALL only runs inside the interpreter's own Proc#call
      return fail("opcode %u not allowed at %u", insn.op, insn.at);
  }
  if (last_register > tables.nregs)
    return fail("register %u out of range (%u registers) at %u", last_register - 1, tables.nregs, insn.at);
  if (jumps) {
    const int64_t target = (int64_t)insn.next + jump;
    if (target < 0 || target >= ilen || !starts[target]) return fail("jump from %u to %lld lands outside the code", insn.at, (long long)target);
  }
  return true;
}

bool
Checker::check_code(const uint8_t *iseq, uint32_t ilen, const uint8_t *handlers, uint32_t clen, const IrepTables &tables)
{
  if (ilen == 0) return fail("empty code");
  std::vector<uint8_t> starts(ilen, 0);
  std::vector<Instruction> code;
  for (uint32_t pc = 0; pc < ilen;) {
    Instruction insn;
    if (!decode(iseq, ilen, pc, insn)) return fail("undecodable instruction at %u", pc);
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
      return fail("code does not end in a jump or return");
  }

  std::vector<uint32_t> entries = { 0 };
  for (uint32_t i = 0; i < clen; i++) {
    const mrb_irep_catch_handler *handler = (const mrb_irep_catch_handler *)(handlers + i*catch_handler_size);
    const uint32_t begin = bin_to_uint32(handler->begin), end = bin_to_uint32(handler->end);
    const uint32_t target = bin_to_uint32(handler->target);
    if (handler->type > MRB_CATCH_ENSURE || begin > end || end > ilen || target >= ilen || !starts[target])
      return fail("catch handler %u out of range", i);
    entries.push_back(target);
  }
  return check_register_kinds(code, entries, tables.nregs);
}

// What a register is known to hold. Some instructions use a register's object without checking
// its type (DEF, EXEC, ARYPUSH, STRCAT, a call with spread arguments, ...): the compiler only emits
// them after the instruction that made the object, and a damaged image must do the same.
enum Kind : uint8_t { ANY, CLASS, PROC, ARRAY, HASH, STRING, EXCEPTION, NIL };

Kind
join(Kind x, Kind y)
{
  if (x == y) return x;
  if ((x == EXCEPTION && y == NIL) || (x == NIL && y == EXCEPTION)) return EXCEPTION;   // EXCEPT gives nil too
  return ANY;
}

// Registers an instruction may overwrite, first and count (the interpreter's fallbacks to a
// method call reuse the registers after R[a]).
void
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
Checker::check_register_kinds(const std::vector<Instruction> &code, const std::vector<uint32_t> &entries, uint32_t nregs)
{
  // Only registers that instructions name matter; the table is instructions x those registers.
  uint32_t tracked = 1;
  for (const Instruction &insn : code) {
    uint32_t first, count;
    clobbered(insn, first, count);
    tracked = std::max(tracked, std::min(first + count, nregs));
    tracked = std::max(tracked, std::min(std::max(insn.a, insn.b) + 2, nregs));
  }
  if ((uint64_t)code.size()*tracked > ((uint64_t)1 << 26)) return fail("code too large to check");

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
    if (!ok) return fail("instruction at %u uses a register that does not hold what it needs", insn.at);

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

// Local variable names: a symbol table, then for every irep one index (or the null mark) for each
// local after self.
bool
Checker::check_lv_section(Reader in)
{
  uint32_t count;
  if (!in.u32(count)) return fail("LVAR section cut short");
  for (uint32_t i = 0; i < count; i++) {
    uint32_t length;
    if (!in.u16(length) || !in.skip(length)) return fail("LVAR name %u runs past its section", i);
  }
  for (const IrepShape &irep : ireps) {
    for (uint32_t i = 1; i < irep.nlocals; i++) {
      uint32_t index;
      if (!in.u16(index)) return fail("LVAR section cut short");
      if (index != RITE_LV_NULL_MARK && index >= count) return fail("LVAR name index %u out of range", index);
    }
  }
  if (in.left() != 0) return fail("LVAR section longer than its records");
  return true;
}

// Debug information: file names, then for every irep its files with their line tables.
bool
Checker::check_debug_section(Reader in)
{
  uint32_t filenames;
  if (!in.u16(filenames)) return fail("DBG section cut short");
  for (uint32_t i = 0; i < filenames; i++) {
    uint32_t length;
    if (!in.u16(length) || !in.skip(length)) return fail("DBG file name %u runs past its section", i);
  }
  for (const IrepShape &irep : ireps)
    if (!check_debug_record(in, filenames, irep)) return false;
  if (in.left() != 0) return fail("DBG section longer than its records");
  return true;
}

// A packed line map is pairs of variable-length numbers (7 bits a byte, high bit: more follows);
// the interpreter decodes whole pairs until the end and must never run past it.
bool
packed_map_complete(const uint8_t *map, uint32_t length)
{
  uint32_t numbers = 0, at = 0;
  while (at < length) {
    int bytes = 0;
    while (at < length && (map[at] & 0x80)) { at++; bytes++; }
    if (at >= length || bytes >= 5) return false;
    at++;
    numbers++;
  }
  return numbers % 2 == 0;
}

// The interpreter finds the file of an instruction by a search that assumes the first file starts
// at instruction 0 and the files are in order, and reads line tables without bounds: a table must
// cover its file's instructions (a flat list) or start at or before them (a sorted map).
bool
Checker::check_debug_record(Reader &in, uint32_t filenames, const IrepShape &irep)
{
  const size_t start = in.at;
  uint32_t record_size, files;
  if (!in.u32(record_size) || !in.u16(files)) return fail("DBG record at %zu cut short", start);
  if (files == 0) return fail("DBG record at %zu names no file", start);
  uint32_t previous_start = 0, previous_entries = 0, previous_type = mrb_debug_line_packed_map;
  for (uint32_t i = 0; i < files; i++) {
    uint32_t start_pos, filename, entries, type;
    if (!in.u32(start_pos) || !in.u16(filename) || !in.u32(entries) || !in.u8(type))
      return fail("DBG record at %zu cut short", start);
    if (filename >= filenames) return fail("DBG file index %u out of range", filename);
    if ((i == 0 && start_pos != 0) || (i > 0 && start_pos <= previous_start) || start_pos >= irep.ilen)
      return fail("DBG file %u of the record at %zu starts at %u", i, start, start_pos);
    if (i > 0 && previous_type == mrb_debug_line_ary && previous_entries < start_pos - previous_start)
      return fail("DBG line table at %zu too short", start);
    const uint8_t *lines = in.data + in.at;
    bool ok;
    switch (type) {
      case mrb_debug_line_ary:
        ok = in.skip((size_t)entries*2);
        break;
      case mrb_debug_line_flat_map:
        ok = entries > 0 && in.skip((size_t)entries*6) && bin_to_uint32(lines) <= start_pos;
        break;
      case mrb_debug_line_packed_map:
        ok = in.skip(entries) && packed_map_complete(lines, entries);
        break;
      default:
        return fail("DBG line table of unknown type %u", type);
    }
    if (!ok) return fail("DBG line table at %zu damaged", start);
    previous_start = start_pos;
    previous_entries = entries;
    previous_type = type;
  }
  if (previous_type == mrb_debug_line_ary && previous_entries < irep.ilen - previous_start)
    return fail("DBG line table at %zu too short", start);
  if (in.at - start != record_size) return fail("DBG record at %zu states %u bytes but holds %zu", start, record_size, in.at - start);
  return true;
}

} // namespace

bool
check_bytecode(const uint8_t *data, size_t size, std::string &why)
{
  Checker checker;
  if (data == nullptr) size = 0;
  const bool ok = checker.check_image(data, size);
  why = ok ? std::string() : checker.why;
  return ok;
}
