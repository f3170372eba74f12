// A minimal zip writer for packed games: entries stored as they are (game assets are PNG, OGG
// and the like, already compressed), with their CRC-32, in the classic (non-zip64) format.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class ZipWriter {
public:
    // Appends one entry. `name` uses '/' separators and is relative ("assets/ball.png").
    // Answers false (and adds nothing) when the archive would pass the format's 4 GiB limits.
    bool Add(const std::string &name, const std::vector<uint8_t> &data);

    // The finished archive: every entry, then the central directory and its end record.
    std::vector<uint8_t> Finish(void);

private:
    struct Entry {
        std::string name;
        uint32_t crc;
        uint32_t size;
        uint32_t offset;
    };
    std::vector<uint8_t> bytes_;
    std::vector<Entry> entries_;
};
