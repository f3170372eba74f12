// The bytes of an audio file, held in memory or read from the disk, behind one seekable reader
// that both decoding libraries are given as callbacks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

struct ByteSource {
    const unsigned char *data = nullptr;    // the bytes, when they are in memory
    std::vector<unsigned char> owned;       // the whole file, when it comes from the mounted archive
    FILE *file = nullptr;                   // otherwise the file on disk
    int64_t size = 0;
    int64_t position = 0;

    ByteSource() = default;
    ByteSource(const unsigned char *bytes, size_t count) : data(bytes), size((int64_t)count) {}
    ByteSource(const ByteSource &) = delete;
    ByteSource &operator=(const ByteSource &) = delete;
    ~ByteSource() { if (file != nullptr) fclose(file); }

    // Reads up to `count` bytes at the position; answers the bytes read (0 at the end).
    int64_t Read(void *out, int64_t count);
    // Moves to `offset` from SEEK_SET, SEEK_CUR or SEEK_END (kept within the file in memory);
    // answers the new position, or -1 when it cannot move there.
    int64_t Seek(int64_t offset, int whence);
};

// Opens a file of the mounted archive (read whole into memory) or of the disk; false when neither.
bool OpenByteSource(const char *fileName, ByteSource &source);
