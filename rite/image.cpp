// The image's layout: a RITE0300 image against the layout mruby 3.1 reads (mruby/dump.h,
// mruby/irep.h). The header and every section stay inside the image, each irep record's counts
// and lengths add up to its stated size, the local variable and debug sections fit the ireps they
// describe, and each irep's code passes the instruction check (instructions.cpp).

#include "rite/rite.h"
#include "rite/refusal.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include <mruby.h>
#include <mruby/debug.h>
#include <mruby/dump.h>
#include <mruby/irep.h>

// Compares two NUL-terminated strings at compile time, one character per step; it is true only
// when both strings end at the same place, so "0300" against "03000" fails on the final NUL.
static constexpr bool
same_text(const char *a, const char *b)
{
  // A mismatch or a shared NUL ends the recursion, so it never reads past the shorter string.
  return *a == *b && (*a == '\0' || same_text(a + 1, b + 1));
}

// The layout below is RITE0300's, read as mruby 3.1 reads it: another format is another check.
static_assert(same_text(RITE_BINARY_FORMAT_VER, "0300") && same_text(RITE_VM_VER, "0300"),
              "the bytecode verifier was written for the RITE0300 image format: check its layout again");
// Headers are read by casting raw image bytes to these structs, so their sizes must match the
// bytes on disk exactly.
static_assert(sizeof(rite_binary_header) == 20 && sizeof(rite_section_irep_header) == 12,
              "the RITE0300 headers changed size: check the image layout again");

// Bounds the recursion in check_irep_record: the root is depth 0, so at most 257 levels of ireps
// are accepted before the stack could grow further.
static constexpr int DEEPEST_NESTING = 256;

namespace {

// Reads big-endian numbers and byte runs, never past `end`.
struct Reader {
  // `at` stays at or below `end`, so left() cannot wrap around; each read checks left() first and
  // leaves `at` unchanged when it fails.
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

class Checker {
public:
  std::string why;
  // Filled only by the IREP section; the LVAR and DBG checks walk this list in the same order,
  // which is why those sections are refused before an IREP section.
  std::vector<IrepShape> ireps;   // every irep in record order (depth first, parent first)

  bool check_image(const uint8_t *data, size_t size);

private:
  bool check_irep_section(Reader in);
  bool check_irep_record(Reader &in, int depth);
  bool check_lv_section(Reader in);
  bool check_debug_section(Reader in);
  bool check_debug_record(Reader &in, uint32_t filenames, const IrepShape &irep);
};

} // namespace

bool
Checker::check_image(const uint8_t *data, size_t size)
{
  // The size check comes before the cast, so the header fields are never read from a shorter
  // buffer.
  if (size < sizeof(rite_binary_header)) return refuse(why, "shorter than its header");
  const rite_binary_header *header = (const rite_binary_header *)data;
  if (memcmp(header->binary_ident, RITE_BINARY_IDENT, 4) != 0) return refuse(why, "no RITE header");
  if (memcmp(header->major_version, RITE_BINARY_MAJOR_VER, 2) != 0 ||
      memcmp(header->minor_version, RITE_BINARY_MINOR_VER, 2) != 0)
    return refuse(why, "format version %.4s, not " RITE_BINARY_FORMAT_VER, (const char *)header->major_version);
  // Sections are walked only up to the stated size; file bytes beyond it are never read, and only
  // a stated size larger than the file is refused.
  const uint32_t stated = bin_to_uint32(header->binary_size);
  if (stated > size) return refuse(why, "states %u bytes but the file has %zu", stated, size);
  if (stated < sizeof(rite_binary_header)) return refuse(why, "states a size smaller than its header");

  Reader in = { data, sizeof(rite_binary_header), stated };
  bool seen_irep = false, seen_lv = false, seen_debug = false;
  for (;;) {
    const size_t start = in.at;
    if (in.left() < sizeof(rite_section_header)) return refuse(why, "ends without an END section");
    const rite_section_header *section = (const rite_section_header *)(data + start);
    const uint32_t length = bin_to_uint32(section->section_size);
    // A section at least as long as its own header makes every pass move forward, so the loop
    // always ends.
    if (length < sizeof(rite_section_header) || length > in.left())
      return refuse(why, "section %.4s at %zu has a bad size", (const char *)section->section_ident, start);
    // Each section gets its own Reader bounded by its length, and the outer position moves past it
    // before its contents are checked.
    Reader body = { data, start, start + length };
    in.at = start + length;

    if (memcmp(section->section_ident, RITE_BINARY_EOF, 4) == 0) {
      if (!seen_irep) return refuse(why, "no IREP section");
      // END must be the last thing inside the stated size, so padding or extra sections after it
      // are refused.
      if (in.left() != 0) return refuse(why, "bytes after the END section");
      return true;
    }
    if (memcmp(section->section_ident, RITE_SECTION_IREP_IDENT, 4) == 0) {
      if (seen_irep) return refuse(why, "second IREP section");
      seen_irep = true;
      if (!check_irep_section(body)) return false;
    }
    else if (memcmp(section->section_ident, RITE_SECTION_LV_IDENT, 4) == 0) {
      if (!seen_irep || seen_lv) return refuse(why, "LVAR section out of place");
      seen_lv = true;
      // The body Reader still starts at the section header, so it is moved past that header before
      // the contents are read.
      body.at += sizeof(rite_section_lv_header);
      if (!check_lv_section(body)) return false;
    }
    else if (memcmp(section->section_ident, RITE_SECTION_DEBUG_IDENT, 4) == 0) {
      if (!seen_irep || seen_debug) return refuse(why, "DBG section out of place");
      seen_debug = true;
      body.at += sizeof(rite_section_debug_header);
      if (!check_debug_section(body)) return false;
    }
    else {
      return refuse(why, "unknown section at %zu", start);
    }
  }
}

bool
Checker::check_irep_section(Reader in)
{
  if (in.left() < sizeof(rite_section_irep_header)) return refuse(why, "IREP section shorter than its header");
  const rite_section_irep_header *header = (const rite_section_irep_header *)(in.data + in.at);
  if (memcmp(header->rite_version, RITE_VM_VER, 4) != 0) return refuse(why, "instruction set version is not " RITE_VM_VER);
  // The single root record, with its children nested inside it, must fill the rest of the section
  // exactly.
  in.at += sizeof(rite_section_irep_header);
  if (!check_irep_record(in, 0)) return false;
  if (in.left() != 0) return refuse(why, "IREP section longer than its records");
  return true;
}

bool
Checker::check_irep_record(Reader &in, int depth)
{
  if (depth > DEEPEST_NESTING) return refuse(why, "ireps nested more than %d deep", DEEPEST_NESTING);
  const size_t start = in.at;
  uint32_t record_size, nlocals, nregs, rlen, clen, ilen;
  // The record header is 16 bytes: size, four 16-bit counts and the code length; any short read
  // refuses the record.
  if (!in.u32(record_size) || !in.u16(nlocals) || !in.u16(nregs) || !in.u16(rlen) || !in.u16(clen) || !in.u32(ilen))
    return refuse(why, "irep record at %zu cut short", start);
  // The pointer is taken before the skip but used only once the skip has proved that ilen bytes
  // exist.
  const uint8_t *iseq = in.data + in.at;
  if (!in.skip(ilen)) return refuse(why, "irep code at %zu runs past its section", start);
  const uint8_t *handlers = in.data + in.at;
  // The product is widened to size_t so that a large clen cannot wrap around in 32 bits before the
  // bounds check.
  if (!in.skip((size_t)clen*CATCH_HANDLER_SIZE)) return refuse(why, "catch handlers at %zu run past their section", start);

  IrepTables tables = { nregs, rlen, {}, {} };
  uint32_t plen, slen;
  if (!in.u16(plen)) return refuse(why, "irep pool count at %zu cut short", start);
  // Pool kinds are kept for the instruction check, which accepts only string entries for operands
  // such as STRING, SYMBOL and ERR.
  tables.pool.reserve(plen);
  for (uint32_t i = 0; i < plen; i++) {
    uint32_t type, length;
    if (!in.u8(type)) return refuse(why, "pool entry %u at %zu cut short", i, start);
    bool ok;
    switch (type) {
      case IREP_TT_STR:
      case IREP_TT_SSTR:
        // The byte after the text must exist and be NUL; `left() > length` checks that it exists
        // before it is read.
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
        return refuse(why, "pool entry %u at %zu has unknown type %u", i, start, type);
    }
    if (!ok) return refuse(why, "pool entry %u at %zu runs past its section", i, start);
  }
  if (!in.u16(slen)) return refuse(why, "irep symbol count at %zu cut short", start);
  tables.symbol_present.reserve(slen);
  for (uint32_t i = 0; i < slen; i++) {
    uint32_t length;
    if (!in.u16(length)) return refuse(why, "symbol %u at %zu cut short", i, start);
    // Null symbols are kept as absent, so the instruction check refuses any operand that names
    // one.
    tables.symbol_present.push_back(length != MRB_DUMP_NULL_SYM_LEN);
    if (length == MRB_DUMP_NULL_SYM_LEN) continue;
    if (in.left() <= length || in.data[in.at + length] != '\0') return refuse(why, "symbol %u at %zu runs past its section", i, start);
    // This skip cannot fail, because the check above guaranteed more than `length` bytes are left.
    in.skip(length + 1);
  }
  // record_size covers only this record, without its children, which come after it and are checked
  // by the recursion below.
  if (in.at - start != record_size) return refuse(why, "irep record at %zu states %u bytes but holds %zu", start, record_size, in.at - start);
  if (nlocals > nregs) return refuse(why, "irep at %zu has more locals than registers", start);

  if (!check_irep_code(iseq, ilen, handlers, clen, tables, why)) {
    why += " in the irep at " + std::to_string(start);
    return false;
  }
  // The parent is recorded before its children, giving the depth-first order that the LVAR and DBG
  // sections follow.
  ireps.push_back({ nlocals, ilen });
  for (uint32_t i = 0; i < rlen; i++)
    if (!check_irep_record(in, depth + 1)) return false;
  return true;
}

// Local variable names: a symbol table, then for every irep one index (or the null mark) for each
// local after self.
bool
Checker::check_lv_section(Reader in)
{
  uint32_t count;
  // The section starts with a 32-bit name count; each name is a 16-bit length and that many bytes.
  if (!in.u32(count)) return refuse(why, "LVAR section cut short");
  for (uint32_t i = 0; i < count; i++) {
    uint32_t length;
    if (!in.u16(length) || !in.skip(length)) return refuse(why, "LVAR name %u runs past its section", i);
  }
  for (const IrepShape &irep : ireps) {
    // Starts at 1 because self has no name: an irep with nlocals 3 needs two 16-bit indexes, 4
    // bytes, and nlocals 0 or 1 needs none.
    for (uint32_t i = 1; i < irep.nlocals; i++) {
      uint32_t index;
      if (!in.u16(index)) return refuse(why, "LVAR section cut short");
      // The null mark is allowed; any other index must name one of the `count` names read above.
      if (index != RITE_LV_NULL_MARK && index >= count) return refuse(why, "LVAR name index %u out of range", index);
    }
  }
  if (in.left() != 0) return refuse(why, "LVAR section longer than its records");
  return true;
}

// Debug information: file names, then for every irep its files with their line tables.
bool
Checker::check_debug_section(Reader in)
{
  uint32_t filenames;
  // File names are only skipped here; the records check their indexes against this count.
  if (!in.u16(filenames)) return refuse(why, "DBG section cut short");
  for (uint32_t i = 0; i < filenames; i++) {
    uint32_t length;
    if (!in.u16(length) || !in.skip(length)) return refuse(why, "DBG file name %u runs past its section", i);
  }
  for (const IrepShape &irep : ireps)
    if (!check_debug_record(in, filenames, irep)) return false;
  if (in.left() != 0) return refuse(why, "DBG section longer than its records");
  return true;
}

// A packed line map is pairs of variable-length numbers (7 bits a byte, high bit: more follows);
// the interpreter decodes whole pairs until the end and must never run past it.
static bool
packed_map_complete(const uint8_t *map, uint32_t length)
{
  // Each number ends at a byte without the high bit. For {0x81, 0x01, 0x05} the first number takes
  // two bytes and the second one byte, giving one whole pair. An empty map counts as complete.
  uint32_t numbers = 0, at = 0;
  while (at < length) {
    int bytes = 0;
    while (at < length && (map[at] & 0x80)) { at++; bytes++; }
    // A trailing high-bit byte leaves a number unfinished. Five continuation bytes would make a
    // number longer than five bytes.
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
  if (!in.u32(record_size) || !in.u16(files)) return refuse(why, "DBG record at %zu cut short", start);
  // A record with no file leaves nothing for the interpreter's file search to find.
  if (files == 0) return refuse(why, "DBG record at %zu names no file", start);
  uint32_t previous_start = 0, previous_entries = 0, previous_type = mrb_debug_line_packed_map;
  for (uint32_t i = 0; i < files; i++) {
    uint32_t start_pos, filename, entries, type;
    if (!in.u32(start_pos) || !in.u16(filename) || !in.u32(entries) || !in.u8(type))
      return refuse(why, "DBG record at %zu cut short", start);
    if (filename >= filenames) return refuse(why, "DBG file index %u out of range", filename);
    // For example, with ilen 10, files may start at 0 and then 4, but not at 4 and then 4, or at
    // 10.
    if ((i == 0 && start_pos != 0) || (i > 0 && start_pos <= previous_start) || start_pos >= irep.ilen)
      return refuse(why, "DBG file %u of the record at %zu starts at %u", i, start, start_pos);
    // A flat list has one line per instruction. With files at 0 and 4, the first list needs at
    // least 4 entries; the last file's list is checked after the loop against ilen.
    if (i > 0 && previous_type == mrb_debug_line_ary && previous_entries < start_pos - previous_start)
      return refuse(why, "DBG line table at %zu too short", start);
    const uint8_t *lines = in.data + in.at;
    bool ok;
    switch (type) {
      case mrb_debug_line_ary:
        // One 16-bit line per instruction.
        ok = in.skip((size_t)entries*2);
        break;
      case mrb_debug_line_flat_map:
        // Each entry is a 32-bit instruction position and a 16-bit line, and the first entry must
        // not start after the file does.
        ok = entries > 0 && in.skip((size_t)entries*6) && bin_to_uint32(lines) <= start_pos;
        break;
      case mrb_debug_line_packed_map:
        ok = in.skip(entries) && packed_map_complete(lines, entries);
        break;
      default:
        return refuse(why, "DBG line table of unknown type %u", type);
    }
    if (!ok) return refuse(why, "DBG line table at %zu damaged", start);
    previous_start = start_pos;
    previous_entries = entries;
    previous_type = type;
  }
  if (previous_type == mrb_debug_line_ary && previous_entries < irep.ilen - previous_start)
    return refuse(why, "DBG line table at %zu too short", start);
  // The record's stated size must equal exactly what its files and tables took.
  if (in.at - start != record_size) return refuse(why, "DBG record at %zu states %u bytes but holds %zu", start, record_size, in.at - start);
  return true;
}

bool
check_bytecode(const uint8_t *data, size_t size, std::string &why)
{
  Checker checker;
  // A null buffer is treated as empty, so the header length check refuses it before anything is
  // read.
  if (data == nullptr) size = 0;
  const bool ok = checker.check_image(data, size);
  // On success the reason is cleared, so `why` is non-empty only when the image is refused.
  why = ok ? std::string() : checker.why;
  return ok;
}
