// Memory and disk reads for the decoders; see byte_source.h.

#include "audio/decoders/byte_source.h"
#include "core/archive.h"

#include <cstring>

// Reads from the disk file when one is open and from memory otherwise. Either way `position`
// advances by the bytes actually read, so it stays in step with the stream.
int64_t ByteSource::Read(void *out, int64_t count)
{
    if (count <= 0) return 0;
    if (file != nullptr) {
        size_t got = fread(out, 1, (size_t)count, file);
        position += (int64_t)got;
        return (int64_t)got;
    }
    // Seek keeps a memory position within `size`, so `left` is never negative. A read at the end
    // answers 0.
    int64_t left = size - position;
    if (count > left) count = left;
    if (count <= 0) return 0;
    memcpy(out, data + position, (size_t)count);
    position += count;
    return count;
}

int64_t ByteSource::Seek(int64_t offset, int whence)
{
    // An unknown `whence` gives base -1 and fails. The bounds refuse a target below 0 or past
    // INT64_MAX: at position 100, SEEK_CUR with offset -150 fails because -150 < -100.
    int64_t base = (whence == SEEK_SET) ? 0 : (whence == SEEK_CUR) ? position : (whence == SEEK_END) ? size : -1;
    if (base < 0 || offset < -base || offset > INT64_MAX - base) return -1;
    int64_t target = base + offset;
    if (file != nullptr) {
        if (fseeko(file, (off_t)target, SEEK_SET) != 0) return -1;
    } else if (target > size) {
        target = size;
    }
    position = target;
    return target;
}

bool OpenByteSource(const char *fileName, ByteSource &source)
{
    // The mounted archive is tried before the disk. If sizing fails after fopen, the open file is
    // left for the destructor to close.
    if (ReadArchiveFile(fileName, source.owned)) {
        source.data = source.owned.data();
        source.size = (int64_t)source.owned.size();
        return true;
    }
    source.file = fopen(fileName, "rb");
    if (source.file == nullptr) return false;
    if (fseeko(source.file, 0, SEEK_END) != 0) return false;
    source.size = (int64_t)ftello(source.file);
    return source.size >= 0 && fseeko(source.file, 0, SEEK_SET) == 0;
}
