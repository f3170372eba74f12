#include "core/archive.h"

#include <physfs.h>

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
