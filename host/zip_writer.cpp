/*
 * Builds a ZIP archive in memory with every file stored uncompressed. Add appends each file's
 * local header, name and bytes to bytes_ at once and remembers its CRC, size and offset in
 * entries_. Finish then appends the central directory and the end record built from entries_. Only
 * 32-bit sizes and offsets are written, so the whole archive must stay under 4 GiB.
 */
#include "host/zip_writer.h"

#include <zlib.h>

// Writes the low 16 bits of v, low byte first, as ZIP stores every number.
static void put16(std::vector<uint8_t> &out, uint32_t v)
{
    out.push_back((uint8_t)v);
    out.push_back((uint8_t)(v >> 8));
}

static void put32(std::vector<uint8_t> &out, uint32_t v)
{
    // A 32-bit value goes low half first, so 0x04034b50 becomes the bytes 50 4b 03 04.
    put16(out, v & 0xffff);
    put16(out, v >> 16);
}

static constexpr uint64_t LIMIT = 0xffffffffu;
static constexpr uint32_t DOS_DATE_1980 = (1 << 5) | 1;   // 1 January 1980: fixed, so packs repeat

bool ZipWriter::Add(const std::string &name, const std::vector<uint8_t> &data)
{
    // Refuses the 65536th entry, a name too long for its 16-bit length, or a header of 30 bytes
    // plus name and data that would push offsets past 32 bits; nothing is written then.
    if (entries_.size() >= 0xffff || name.size() > 0xffff ||
        bytes_.size() + 30 + name.size() + data.size() >= LIMIT) {
        return false;
    }
    // The offset is where this local header starts, which the central directory points back to.
    Entry entry = { name, (uint32_t)crc32(0L, data.data(), (uInt)data.size()), (uint32_t)data.size(),
                    (uint32_t)bytes_.size() };
    put32(bytes_, 0x04034b50);          // local file header
    put16(bytes_, 10);                  // version needed: 1.0
    put16(bytes_, 0);                   // flags
    put16(bytes_, 0);                   // method: stored
    put16(bytes_, 0);                   // time
    put16(bytes_, DOS_DATE_1980);
    put32(bytes_, entry.crc);
    put32(bytes_, entry.size);          // compressed size
    put32(bytes_, entry.size);
    put16(bytes_, (uint32_t)name.size());
    put16(bytes_, 0);                   // extra field length
    bytes_.insert(bytes_.end(), name.begin(), name.end());
    bytes_.insert(bytes_.end(), data.begin(), data.end());
    entries_.push_back(entry);
    return true;
}

std::vector<uint8_t> ZipWriter::Finish(void)
{
    // Works on a copy, so bytes_ is untouched and Add and Finish can still be called afterwards.
    std::vector<uint8_t> out = bytes_;
    uint32_t directory = (uint32_t)out.size();
    for (const Entry &entry : entries_) {
        put32(out, 0x02014b50);         // central directory header
        put16(out, 0x0314);             // made by: Unix, 2.0
        put16(out, 10);
        put16(out, 0);
        put16(out, 0);
        put16(out, 0);
        put16(out, DOS_DATE_1980);
        put32(out, entry.crc);
        put32(out, entry.size);
        put32(out, entry.size);
        put16(out, (uint32_t)entry.name.size());
        put16(out, 0);                  // extra
        put16(out, 0);                  // comment
        put16(out, 0);                  // disk
        put16(out, 0);                  // internal attributes
        put32(out, 0100644u << 16);     // external attributes: a regular file, rw-r--r--
        put32(out, entry.offset);
        out.insert(out.end(), entry.name.begin(), entry.name.end());
    }
    uint32_t directory_size = (uint32_t)out.size() - directory;
    put32(out, 0x06054b50);             // end of central directory
    // Disk numbers are zero: the archive is a single part.
    put16(out, 0);
    put16(out, 0);
    // The entries on this disk and in all, the same count.
    put16(out, (uint32_t)entries_.size());
    put16(out, (uint32_t)entries_.size());
    put32(out, directory_size);
    put32(out, directory);
    put16(out, 0);                      // comment length
    return out;
}
