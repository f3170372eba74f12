// The program binary cache: a file named by a hash of the driver's strings and the shader sources,
// holding each program's binary format and bytes.

#include "render/program_cache.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// File layout: MAGIC, a count, then per program its binary format, its length and its bytes
// (numbers as 32-bit little-endian, as this machine writes them).
constexpr char MAGIC[8] = "ZPROGS1";
constexpr uint32_t MAX_PROGRAMS = 64;
constexpr uint32_t MAX_BINARY_BYTES = 64u << 20;

uint64_t HashBytes(uint64_t hash, const char *bytes, size_t length)
{
    // FNV-1a: the file name only has to change when a source or the driver does
    for (size_t i = 0; i < length; i++) {
        hash ^= (unsigned char)bytes[i];
        hash *= 0x100000001b3ull;
    }
    return hash;
}

uint64_t HashText(uint64_t hash, const char *text)
{
    return HashBytes(hash, text ? text : "", text ? strlen(text) + 1 : 1);   // the NUL separates
}

std::string CacheDirectory(void)
{
    const char *cacheHome = getenv("XDG_CACHE_HOME");
    if (cacheHome && cacheHome[0] == '/') return std::string(cacheHome) + "/zandor";
    const char *home = getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.cache/zandor";
    return std::string();
}

// Creates `path` and its missing parents, for this user only
bool MakeDirectories(const std::string &path)
{
    for (size_t slash = path.find('/', 1); ; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
        if (slash == std::string::npos) return true;
    }
}

bool ReadFile(const std::string &path, std::vector<unsigned char> &bytes)
{
    FILE *file = fopen(path.c_str(), "rb");
    if (file == nullptr) return false;
    unsigned char chunk[65536];
    size_t count;
    while ((count = fread(chunk, 1, sizeof chunk, file)) > 0) bytes.insert(bytes.end(), chunk, chunk + count);
    const bool ok = !ferror(file);
    fclose(file);
    return ok;
}

// Reads the numbers and byte runs of a file in order; any read past its end fails, and so does
// every read after it.
class Reader {
public:
    explicit Reader(const std::vector<unsigned char> &bytes) : bytes(bytes) {}

    bool Bytes(void *target, size_t count)
    {
        if (failed || count > bytes.size() - at) {
            failed = true;
            return false;
        }
        memcpy(target, bytes.data() + at, count);
        at += count;
        return true;
    }

    bool Number(uint32_t &value) { return Bytes(&value, sizeof value); }
    bool AtEnd(void) const { return !failed && at == bytes.size(); }

private:
    const std::vector<unsigned char> &bytes;
    size_t at = 0;
    bool failed = false;
};

} // namespace

ProgramCache::ProgramCache(const std::vector<const char *> &sources)
{
    GLint formats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    const std::string directory = CacheDirectory();
    if (formats <= 0 || directory.empty()) return;

    uint64_t hash = 0xcbf29ce484222325ull;
    for (GLenum name : { GL_VENDOR, GL_RENDERER, GL_VERSION, GL_SHADING_LANGUAGE_VERSION })
        hash = HashText(hash, (const char *)glGetString(name));
    for (const char *source : sources) hash = HashText(hash, source);
    char name[40];
    snprintf(name, sizeof name, "/programs-%016llx.bin", (unsigned long long)hash);
    path = directory + name;

    std::vector<unsigned char> bytes;
    if (!ReadFile(path, bytes)) return;
    Reader reader(bytes);
    char magic[sizeof MAGIC];
    uint32_t count = 0;
    if (!reader.Bytes(magic, sizeof magic) || memcmp(magic, MAGIC, sizeof MAGIC) != 0) return;
    if (!reader.Number(count) || count > MAX_PROGRAMS) return;
    std::vector<Binary> read(count);
    for (Binary &binary : read) {
        uint32_t format = 0, length = 0;
        if (!reader.Number(format) || !reader.Number(length) || length > MAX_BINARY_BYTES) return;
        binary.format = format;
        binary.bytes.resize(length);
        if (!reader.Bytes(binary.bytes.data(), length)) return;
    }
    if (reader.AtEnd()) binaries = std::move(read);
}

bool ProgramCache::Load(size_t index, GLuint program) const
{
    if (index >= binaries.size()) return false;
    const Binary &binary = binaries[index];
    glProgramBinary(program, binary.format, binary.bytes.data(), (GLsizei)binary.bytes.size());
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    return linked == GL_TRUE;
}

void ProgramCache::Store(const std::vector<GLuint> &programs) const
{
    if (path.empty()) return;

    std::vector<unsigned char> file(MAGIC, MAGIC + sizeof MAGIC);
    auto append = [&file](const void *bytes, size_t count) {
        file.insert(file.end(), (const unsigned char *)bytes, (const unsigned char *)bytes + count);
    };
    const uint32_t count = (uint32_t)programs.size();
    append(&count, sizeof count);
    for (GLuint program : programs) {
        GLint length = 0;
        glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
        if (length <= 0) return;
        std::vector<unsigned char> bytes((size_t)length);
        GLsizei written = 0;
        GLenum format = 0;
        glGetProgramBinary(program, length, &written, &format, bytes.data());
        if (written <= 0) return;
        const uint32_t fields[2] = { (uint32_t)format, (uint32_t)written };
        append(fields, sizeof fields);
        append(bytes.data(), (size_t)written);
    }

    // Written beside and renamed over, so a reader never sees half a file
    if (!MakeDirectories(path.substr(0, path.rfind('/')))) return;
    const std::string partial = path + "." + std::to_string(getpid());
    FILE *out = fopen(partial.c_str(), "wb");
    if (out == nullptr) return;
    const bool written = fwrite(file.data(), 1, file.size(), out) == file.size();
    if (fclose(out) != 0 || !written || rename(partial.c_str(), path.c_str()) != 0) remove(partial.c_str());
}
