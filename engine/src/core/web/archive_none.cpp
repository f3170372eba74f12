// No archive in the browser: the page writes the game's files into the in-memory file system
// before the program starts, so the loaders find them on the "disk" and nothing is mounted.

#include "core/archive.h"
#include "engine_host.h"

bool ReadArchiveFile(const char *, std::vector<unsigned char> &)
{
    return false;
}

bool ListArchiveFolder(const char *, std::vector<std::string> &)
{
    return false;
}

const char *MountGameArchive(const unsigned char *, size_t, const char *)
{
    return "a game archive cannot be mounted in the browser";
}

bool IsArchiveMounted(void)
{
    return false;
}

ArchiveEntryKind GetArchiveEntry(const char *, char *, size_t, long long *)
{
    return ARCHIVE_NOTHING;
}

unsigned char *LoadArchiveFileData(const char *, size_t *)
{
    return nullptr;
}

char *LoadArchiveFolderNames(const char *, size_t *)
{
    return nullptr;
}
