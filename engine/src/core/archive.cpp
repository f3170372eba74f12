#include "core/archive.h"
#include "engine_host.h"

#include <physfs.h>

#include <cstdlib>
#include <cstring>
#include <string>

// The archive's name for a relative path: "./a//b/./c.png" becomes "a/b/c.png". Empty when the
// path is absolute, climbs with "..", or names nothing.
static std::string ArchivePath(const char *fileName)
{
    if (fileName == nullptr || fileName[0] == '/' || fileName[0] == '\0') return "";
    std::string path, part;
    std::string text(fileName);
    text += '/';
    for (char c : text) {
        if (c != '/') {
            part += c;
            continue;
        }
        if (part == "..") return "";
        if (!part.empty() && part != ".") path += (path.empty() ? "" : "/") + part;
        part.clear();
    }
    return path;
}

bool ReadArchiveFile(const char *fileName, std::vector<unsigned char> &data)
{
    if (!PHYSFS_isInit()) return false;
    std::string path = ArchivePath(fileName);
    PHYSFS_Stat stat;
    if (path.empty() || !PHYSFS_stat(path.c_str(), &stat) || stat.filetype != PHYSFS_FILETYPE_REGULAR) return false;

    PHYSFS_File *file = PHYSFS_openRead(path.c_str());
    if (file == nullptr) return false;
    PHYSFS_sint64 length = PHYSFS_fileLength(file);
    bool ok = length >= 0;
    if (ok) {
        data.resize((size_t)length);
        ok = PHYSFS_readBytes(file, data.data(), (PHYSFS_uint64)length) == length;
    }
    PHYSFS_close(file);
    if (!ok) data.clear();
    return ok;
}

// ".", "./" and the like: the archive's root, which ArchivePath gives as ""
static bool NamesTheRoot(const char *path)
{
    if (path == nullptr || path[0] != '.') return false;
    for (const char *c = path; *c; c++) {
        if (*c != '.' && *c != '/') return false;
        if (c[0] == '.' && c[1] == '.') return false;
    }
    return true;
}

ArchiveEntry ArchiveEntryAt(const char *path)
{
    if (!PHYSFS_isInit()) return ArchiveEntry::NONE;
    std::string name = ArchivePath(path);
    if (name.empty() && !NamesTheRoot(path)) return ArchiveEntry::NONE;
    PHYSFS_Stat stat;
    if (!PHYSFS_stat(name.c_str(), &stat)) return ArchiveEntry::NONE;
    if (stat.filetype == PHYSFS_FILETYPE_REGULAR) return ArchiveEntry::FILE;
    if (stat.filetype == PHYSFS_FILETYPE_DIRECTORY) return ArchiveEntry::DIRECTORY;
    return ArchiveEntry::NONE;
}

void ListArchiveDirectory(const char *dirPath, std::vector<std::string> &names)
{
    if (ArchiveEntryAt(dirPath) != ArchiveEntry::DIRECTORY) return;
    char **list = PHYSFS_enumerateFiles(ArchivePath(dirPath).c_str());
    if (list == nullptr) return;
    for (char **entry = list; *entry != nullptr; entry++) names.emplace_back(*entry);
    PHYSFS_freeList(list);
}

bool IsArchiveMounted(void)
{
    if (!PHYSFS_isInit()) return false;
    char **paths = PHYSFS_getSearchPath();
    bool mounted = paths != nullptr && paths[0] != nullptr;
    if (paths != nullptr) PHYSFS_freeList(paths);
    return mounted;
}

ArchiveEntryKind GetArchiveEntry(const char *fileName, char *name, size_t nameSize, long long *size)
{
    if (!PHYSFS_isInit()) return ARCHIVE_NOTHING;
    std::string path = ArchivePath(fileName);
    PHYSFS_Stat stat;
    if (path.empty() || !PHYSFS_stat(path.c_str(), &stat)) return ARCHIVE_NOTHING;
    ArchiveEntryKind kind = stat.filetype == PHYSFS_FILETYPE_REGULAR ? ARCHIVE_FILE
                          : stat.filetype == PHYSFS_FILETYPE_DIRECTORY ? ARCHIVE_FOLDER : ARCHIVE_NOTHING;
    if (kind == ARCHIVE_NOTHING) return kind;
    if (name != nullptr) {
        if (path.size() + 1 > nameSize) return ARCHIVE_NOTHING;
        memcpy(name, path.c_str(), path.size() + 1);
    }
    if (size != nullptr) *size = kind == ARCHIVE_FILE ? (long long)stat.filesize : 0;
    return kind;
}

unsigned char *LoadArchiveFileData(const char *fileName, size_t *size)
{
    std::vector<unsigned char> bytes;
    if (!ReadArchiveFile(fileName, bytes)) return nullptr;
    unsigned char *data = (unsigned char *)malloc(bytes.size() + 1);
    if (data == nullptr) return nullptr;
    if (!bytes.empty()) memcpy(data, bytes.data(), bytes.size());
    *size = bytes.size();
    return data;
}

char *LoadArchiveFolderNames(const char *folderName, size_t *length)
{
    if (!PHYSFS_isInit()) return nullptr;
    // The archive's root is the empty path; any other folder goes through ArchivePath
    std::string path = ArchivePath(folderName);
    bool root = path.empty() && folderName != nullptr && folderName[0] != '/' && folderName[0] != '\0' &&
                strstr(folderName, "..") == nullptr;
    PHYSFS_Stat stat;
    if (!root && (path.empty() || !PHYSFS_stat(path.c_str(), &stat) || stat.filetype != PHYSFS_FILETYPE_DIRECTORY)) {
        return nullptr;
    }
    char **names = PHYSFS_enumerateFiles(path.c_str());
    if (names == nullptr) return nullptr;
    std::string joined;
    for (char **each = names; *each != nullptr; each++) joined.append(*each).push_back('\0');
    PHYSFS_freeList(names);
    char *result = (char *)malloc(joined.size() + 1);
    if (result == nullptr) return nullptr;
    memcpy(result, joined.data(), joined.size());
    *length = joined.size();
    return result;
}
