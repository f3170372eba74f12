/*
 * Reads files and folder listings from a zip archive that the host mounts from memory through
 * PhysicsFS. Every lookup first turns the caller's relative path into the archive's name with
 * ArchivePath and stats it in Lookup, so absolute, empty and climbing paths never reach PhysicsFS.
 * ReadArchiveFile and ListArchiveFolder fill C++ containers for engine code. The host-side
 * functions wrap them in malloc'd buffers the caller owns, or report an entry's kind, name and
 * size. Until PhysicsFS is initialised, every lookup answers nothing.
 */
#include "core/archive.h"
#include "engine_host.h"

#include <physfs.h>

#include <cstdlib>
#include <cstring>
#include <string>

// The archive's name for a relative path: "./a//b/./c.png" becomes "a/b/c.png", and ".", "./"
// and the like the root "". False when the path is absolute, empty or climbs with "..".
static bool ArchivePath(const char *fileName, std::string &path)
{
    // Cleared first, so a refused path leaves it empty.
    path.clear();
    if (fileName == nullptr || fileName[0] == '/' || fileName[0] == '\0') return false;
    std::string part;
    std::string text(fileName);
    // The added slash ends the last component like the others, so "a/b" adds "b" at it.
    text += '/';
    for (char c : text) {
        if (c != '/') {
            part += c;
            continue;
        }
        // A ".." component anywhere refuses the path, even "a/../a". A name such as "..x" is kept.
        if (part == "..") return false;
        // Empty components (from "//") and "." are dropped; the rest are joined with single
        // slashes.
        if (!part.empty() && part != ".") path += (path.empty() ? "" : "/") + part;
        part.clear();
    }
    return true;
}

// The one lookup: what the mounted archive holds at `fileName`, with the archive's name for it
// and its description.
static ArchiveEntryKind Lookup(const char *fileName, std::string &path, PHYSFS_Stat &stat)
{
    if (!PHYSFS_isInit() || !ArchivePath(fileName, path) || !PHYSFS_stat(path.c_str(), &stat)) return ARCHIVE_NOTHING;
    if (stat.filetype == PHYSFS_FILETYPE_REGULAR) return ARCHIVE_FILE;
    if (stat.filetype == PHYSFS_FILETYPE_DIRECTORY) return ARCHIVE_FOLDER;
    // Any other file type counts as nothing.
    return ARCHIVE_NOTHING;
}

bool ReadArchiveFile(const char *fileName, std::vector<unsigned char> &data)
{
    std::string path;
    PHYSFS_Stat stat;
    if (Lookup(fileName, path, stat) != ARCHIVE_FILE) return false;

    PHYSFS_File *file = PHYSFS_openRead(path.c_str());
    if (file == nullptr) return false;
    PHYSFS_sint64 length = PHYSFS_fileLength(file);
    // A negative length means PhysicsFS could not tell the size.
    bool ok = length >= 0;
    if (ok) {
        data.resize((size_t)length);
        ok = PHYSFS_readBytes(file, data.data(), (PHYSFS_uint64)length) == length;
    }
    PHYSFS_close(file);
    // On any failure the vector is emptied, so callers never see partial bytes.
    if (!ok) data.clear();
    return ok;
}

bool ListArchiveFolder(const char *folderName, std::vector<std::string> &names)
{
    std::string path;
    PHYSFS_Stat stat;
    if (Lookup(folderName, path, stat) != ARCHIVE_FOLDER) return false;
    char **list = PHYSFS_enumerateFiles(path.c_str());
    if (list == nullptr) return false;
    // Names are appended, so entries already in `names` stay; they are copied before PhysicsFS
    // frees its list.
    for (char **entry = list; *entry != nullptr; entry++) names.emplace_back(*entry);
    PHYSFS_freeList(list);
    return true;
}

//----------------------------------------------------------------------------------
// The host's side (engine_host.h)
//----------------------------------------------------------------------------------

const char *MountGameArchive(const unsigned char *data, size_t size, const char *programName)
{
    if (!PHYSFS_isInit() && !PHYSFS_init(programName)) return PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode());
    // PhysicsFS reads `data` in place, so the buffer must outlive the mount.
    if (!PHYSFS_mountMemory(data, size, nullptr, "game.zip", nullptr, 0)) {
        return PHYSFS_getErrorByCode(PHYSFS_getLastErrorCode());
    }
    return nullptr;
}

bool IsArchiveMounted(void)
{
    if (!PHYSFS_isInit()) return false;
    char **paths = PHYSFS_getSearchPath();
    // Mounted means the search path holds at least one entry.
    bool mounted = paths != nullptr && paths[0] != nullptr;
    if (paths != nullptr) PHYSFS_freeList(paths);
    return mounted;
}

ArchiveEntryKind GetArchiveEntry(const char *fileName, char *name, size_t nameSize, long long *size)
{
    std::string path;
    PHYSFS_Stat stat;
    ArchiveEntryKind kind = Lookup(fileName, path, stat);
    if (kind == ARCHIVE_NOTHING) return kind;
    if (name != nullptr) {
        // A buffer too small for the name and its terminator answers nothing rather than a cut
        // name: "a/b.png" needs 8 bytes.
        if (path.size() + 1 > nameSize) return ARCHIVE_NOTHING;
        memcpy(name, path.c_str(), path.size() + 1);
    }
    // Folders report size 0.
    if (size != nullptr) *size = kind == ARCHIVE_FILE ? (long long)stat.filesize : 0;
    return kind;
}

unsigned char *LoadArchiveFileData(const char *fileName, size_t *size)
{
    std::vector<unsigned char> bytes;
    if (!ReadArchiveFile(fileName, bytes)) return nullptr;
    // The extra byte keeps the allocation non-empty for an empty file. `*size` is set only on
    // success.
    unsigned char *data = (unsigned char *)malloc(bytes.size() + 1);
    if (data == nullptr) return nullptr;
    if (!bytes.empty()) memcpy(data, bytes.data(), bytes.size());
    *size = bytes.size();
    return data;
}

char *LoadArchiveFolderNames(const char *folderName, size_t *length)
{
    std::vector<std::string> names;
    if (!ListArchiveFolder(folderName, names)) return nullptr;
    std::string joined;
    // Each name is followed by a NUL: "a.png" and "b" become "a.png\0b\0", a length of 8. An empty
    // folder still gets a one-byte allocation.
    for (const std::string &name : names) joined.append(name).push_back('\0');
    char *result = (char *)malloc(joined.size() + 1);
    if (result == nullptr) return nullptr;
    memcpy(result, joined.data(), joined.size());
    *length = joined.size();
    return result;
}
