// The names in a directory, for GetDirectoryFiles: kept by the engine until ClearDirectoryFiles
// or the next listing, as the dropped files are.

#include "engine.h"
#include "core/archive.h"

#include <dirent.h>

#include <algorithm>
#include <string>
#include <vector>

static std::vector<std::string> listedNames;
static std::vector<char *> listedPointers;

// Entry names (not paths), sorted, without "." and ".."; a packed game's archive adds its entries
// of that folder. An empty list, and a warning, for a directory that cannot be read.
char **GetDirectoryFiles(const char *dirPath, int *count)
{
    ClearDirectoryFiles();
    if (dirPath != nullptr) {
        ListArchiveFolder(dirPath, listedNames);
        DIR *dir = opendir(dirPath);
        if (dir != nullptr) {
            while (const dirent *entry = readdir(dir)) {
                std::string name = entry->d_name;
                if (name != "." && name != "..") listedNames.push_back(name);
            }
            closedir(dir);
        } else if (listedNames.empty()) {
            TraceLog(LOG_WARNING, "FILEIO: Failed to open requested directory");
        }
    }
    std::sort(listedNames.begin(), listedNames.end());
    listedNames.erase(std::unique(listedNames.begin(), listedNames.end()), listedNames.end());
    for (std::string &name : listedNames) listedPointers.push_back(&name[0]);
    if (count != nullptr) *count = (int)listedPointers.size();
    return listedPointers.data();
}

void ClearDirectoryFiles(void)
{
    listedPointers.clear();
    listedNames.clear();
}
