/*
 * Writes a zip archive to a FILE in one pass. Each entry starts with a local header, is fed in
 * parts of at most one buffer, and ends with a data descriptor. Parts are stored as they are or
 * raw-deflated through one reused zlib stream. Begin, Feed and End must run in that order for each
 * entry, and Finish runs only after the last End. Every byte passes through Put, which enforces
 * the 4 GiB limit, counts written_ (the offset each header records) and keeps a running CRC-32 of
 * the whole output; error_ keeps the first failure's message.
 */
#include "host/pack/zip_writer.h"

#include <cerrno>
#include <cstring>

// Zip fields are little-endian, so the low byte goes first; only the low 16 bits of v are written.
static void
put16(std::vector<uint8_t> &out, uint32_t v)
{
  out.push_back((uint8_t)v);
  out.push_back((uint8_t)(v >> 8));
}

static void
put32(std::vector<uint8_t> &out, uint32_t v)
{
  put16(out, v & 0xffff);
  put16(out, v >> 16);
}

// The largest size or offset that a classic zip's 32-bit fields can hold.
static constexpr uint64_t LIMIT = 0xffffffffu;
static constexpr size_t BUFFER_BYTES = 64 * 1024;
// A DOS date keeps the day in bits 0–4, the month in bits 5–8 and the years since 1980 above them:
// day 1, month 1, year offset 0.
static constexpr uint32_t DOS_DATE_1980 = (1 << 5) | 1;   // 1 January 1980: fixed, so packs repeat
static constexpr uint16_t SIZES_FOLLOW = 1 << 3;           // flag: CRC-32 and sizes in a data descriptor
static constexpr uint16_t STORED = 0, DEFLATED = 8;

ZipWriter::ZipWriter(FILE *out) : out_(out), buffer_(BUFFER_BYTES), deflated_(BUFFER_BYTES) {}

ZipWriter::~ZipWriter()
{
  // Only a deflateInit2 that succeeded leaves zlib state to free; a writer that stored every entry
  // never set any up.
  if (deflater_ready_) deflateEnd(&deflater_);
}

bool
ZipWriter::Fail(const std::string &why)
{
  // A later failure does not overwrite the first reason.
  if (error_.empty()) error_ = why;
  return false;
}

bool
ZipWriter::Put(const uint8_t *data, size_t size)
{
  if (size == 0) return true;
  // The check comes before the write, so written_ and every offset taken from it stay within 32
  // bits.
  if (written_ + size > LIMIT) return Fail("the game is too large to pack (an archive holds at most 4 GiB)");
  if (fwrite(data, 1, size, out_) != size) return Fail(std::string("cannot write the archive: ") + strerror(errno));
  // crc_ covers every byte written so far, headers included; the entry's own CRC is kept apart in
  // Feed.
  crc_ = (uint32_t)crc32(crc_, data, (uInt)size);
  written_ += size;
  return true;
}

bool
ZipWriter::Begin(const std::string &name, bool deflate)
{
  // The end record counts entries in a 16-bit field, and each header holds the name length in 16
  // bits.
  if (entries_.size() >= 0xffff || name.size() > 0xffff) return Fail("the game has too many files to pack (at most 65535)");
  // The offset is where this local header starts; the CRC and both sizes begin at zero and grow as
  // data is fed.
  current_ = { name, deflate ? DEFLATED : STORED, 0, 0, 0, (uint32_t)written_ };
  current_size_ = current_compressed_ = 0;
  if (deflate) {
    // One deflater serves every deflated entry: the first entry initialises it and later ones
    // reset it. Negative window bits give raw deflate with no zlib header or trailer, which is the
    // form zip's method 8 holds.
    int status = deflater_ready_ ? deflateReset(&deflater_)
                   : deflateInit2(&deflater_, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    if (status != Z_OK) return Fail("cannot start compressing " + name);
    deflater_ready_ = true;
  }
  std::vector<uint8_t> header;
  put32(header, 0x04034b50);          // local file header
  put16(header, 20);                  // version needed: 2.0 (deflate, data descriptor)
  put16(header, SIZES_FOLLOW);
  put16(header, current_.method);
  put16(header, 0);                   // time
  put16(header, DOS_DATE_1980);
  put32(header, 0);                   // CRC-32 and sizes: in the data descriptor
  put32(header, 0);
  put32(header, 0);
  put16(header, (uint32_t)name.size());
  put16(header, 0);                   // extra field length
  header.insert(header.end(), name.begin(), name.end());
  return Put(header);
}

bool
ZipWriter::Feed(const uint8_t *data, size_t size, bool last)
{
  // The entry's CRC and size are taken over the uncompressed bytes.
  current_.crc = (uint32_t)crc32(current_.crc, data, (uInt)size);
  current_size_ += size;
  read_ += size;
  if (current_.method == STORED) {
    current_compressed_ += size;
    if (!Put(data, size)) return false;
  } else {
    deflater_.next_in = (Bytef *)data;
    deflater_.avail_in = (uInt)size;
    int status;
    // A full output buffer may mean more output is waiting, so the loop repeats. On the last part
    // it runs until Z_STREAM_END so the final block is written, even when that part is empty.
    do {
      deflater_.next_out = deflated_.data();
      deflater_.avail_out = (uInt)deflated_.size();
      status = deflate(&deflater_, last ? Z_FINISH : Z_NO_FLUSH);
      if (status == Z_STREAM_ERROR) return Fail("cannot compress " + current_.name);
      size_t produced = deflated_.size() - deflater_.avail_out;
      current_compressed_ += produced;
      if (!Put(deflated_.data(), produced)) return false;
    } while (deflater_.avail_out == 0 || (last && status != Z_STREAM_END));
  }
  // Only the running total shows this limit; above it, the 32-bit size fields would truncate.
  if (current_size_ > LIMIT) return Fail(current_.name + " is too large to pack (an archive holds at most 4 GiB)");
  if (on_progress) on_progress(read_);
  return true;
}

bool
ZipWriter::End(void)
{
  // Both casts are in range because Put and the check in Feed fail before either size passes
  // LIMIT.
  current_.size = (uint32_t)current_size_;
  current_.compressed_size = (uint32_t)current_compressed_;
  std::vector<uint8_t> descriptor;
  put32(descriptor, 0x08074b50);      // data descriptor
  put32(descriptor, current_.crc);
  put32(descriptor, current_.compressed_size);
  put32(descriptor, current_.size);
  if (!Put(descriptor)) return false;
  entries_.push_back(current_);
  return true;
}

bool
ZipWriter::AddBytes(const std::string &name, const uint8_t *data, size_t size, bool deflate)
{
  if (!Begin(name, deflate)) return false;
  // The do-while feeds at least once, so an empty entry still gets a finished deflate stream. For
  // example, 150 KiB goes as parts of 64, 64 and 22 KiB, and only the third is marked last.
  do {
    size_t part = size < BUFFER_BYTES ? size : BUFFER_BYTES;
    if (!Feed(data, part, part == size)) return false;
    data += part;
    size -= part;
  } while (size > 0);
  return End();
}

bool
ZipWriter::AddFile(const std::string &name, const std::filesystem::path &source, bool deflate)
{
  FILE *in = fopen(source.c_str(), "rb");
  if (in == nullptr) return Fail(source.string() + ": cannot be read: " + strerror(errno));
  bool ok = Begin(name, deflate);
  while (ok) {
    size_t got = fread(buffer_.data(), 1, buffer_.size(), in);
    if (ferror(in)) {
      ok = Fail(source.string() + ": cannot be read: " + strerror(errno));
      break;
    }
    // The last part is a short read at end of file. A 128 KiB file reads 64 KiB, 64 KiB and then 0
    // bytes, and that empty third read finishes the stream.
    bool last = got < buffer_.size() && feof(in);
    ok = Feed(buffer_.data(), got, last);
    if (last) break;
  }
  fclose(in);
  // End runs only when every read and write succeeded.
  return ok && End();
}

bool
ZipWriter::Finish(void)
{
  // The central directory starts here; its size is whatever is written after this offset.
  uint64_t directory = written_;
  std::vector<uint8_t> out;
  for (const Entry &entry : entries_) {
    out.clear();
    put32(out, 0x02014b50);         // central directory header
    // The high byte 3 means Unix and the low byte 20 means version 2.0.
    put16(out, 0x0314);             // made by: Unix, 2.0
    put16(out, 20);
    put16(out, SIZES_FOLLOW);
    put16(out, entry.method);
    put16(out, 0);
    put16(out, DOS_DATE_1980);
    put32(out, entry.crc);
    put32(out, entry.compressed_size);
    put32(out, entry.size);
    put16(out, (uint32_t)entry.name.size());
    put16(out, 0);                  // extra
    put16(out, 0);                  // comment
    put16(out, 0);                  // disk
    put16(out, 0);                  // internal attributes
    // A Unix file mode goes in the upper 16 bits of the external attributes.
    put32(out, 0100644u << 16);     // external attributes: a regular file, rw-r--r--
    put32(out, entry.offset);
    out.insert(out.end(), entry.name.begin(), entry.name.end());
    if (!Put(out)) return false;
  }
  out.clear();
  put32(out, 0x06054b50);             // end of central directory
  put16(out, 0);
  put16(out, 0);
  // The entries on this disk and in total, which are the same count for a single-file archive.
  put16(out, (uint32_t)entries_.size());
  put16(out, (uint32_t)entries_.size());
  put32(out, (uint32_t)(written_ - directory));
  put32(out, (uint32_t)directory);
  put16(out, 0);                      // comment length
  return Put(out);
}
