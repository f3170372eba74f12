// The zip writer of packed games. It streams: each entry goes to the file as it is read, through
// fixed buffers, so packing holds one buffer of a file at a time whatever the game's size.
// An entry is deflated unless asked to be stored (pictures, sounds and music are compressed
// already); its CRC-32 and sizes, known only once it is written, follow it in a data
// descriptor and are repeated in the central directory, where readers take them. Classic
// (non-zip64) format: at most 65535 entries and 4 GiB.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <zlib.h>

class ZipWriter {
public:
  // Writes from `out`'s current position on; offsets in the archive count from there.
  explicit ZipWriter(FILE *out);
  ~ZipWriter();
  ZipWriter(const ZipWriter &) = delete;
  ZipWriter &operator=(const ZipWriter &) = delete;

  // Append one entry named `name` ('/'-separated, relative: "assets/ball.png"). Each answers
  // false with a message in error() when the source cannot be read, the output cannot be
  // written or the archive would pass the format's limits.
  bool AddFile(const std::string &name, const std::filesystem::path &source, bool deflate);
  bool AddBytes(const std::string &name, const uint8_t *data, size_t size, bool deflate);

  // Writes the central directory and its end record. The archive is then complete.
  bool Finish(void);

  // Called with the number of source bytes read so far, after every buffer.
  std::function<void(uint64_t)> on_progress;

  uint64_t size(void) const { return written_; }   // bytes written so far
  uint32_t crc(void) const { return crc_; }        // their CRC-32
  const std::string &error(void) const { return error_; }

private:
  struct Entry {
    std::string name;
    uint16_t method;
    uint32_t crc;
    uint32_t compressed_size;
    uint32_t size;
    uint32_t offset;
  };
  bool Begin(const std::string &name, bool deflate);
  bool Feed(const uint8_t *data, size_t size, bool last);
  bool End(void);
  bool Put(const uint8_t *data, size_t size);
  bool Put(const std::vector<uint8_t> &bytes) { return Put(bytes.data(), bytes.size()); }
  bool Fail(const std::string &why);

  FILE *out_;
  uint64_t written_ = 0;
  uint32_t crc_ = 0;
  uint64_t read_ = 0;
  std::string error_;
  std::vector<Entry> entries_;
  Entry current_ = {};
  uint64_t current_size_ = 0, current_compressed_ = 0;
  z_stream deflater_ = {};
  bool deflater_ready_ = false;
  std::vector<uint8_t> buffer_;       // what is read from a file
  std::vector<uint8_t> deflated_;     // what the deflater makes of it
};
