// Working directory, path helpers, whole-file reading and writing, and the file helpers of the
// API (exists, names, text files).

#include "engine.h"
#include "core/files.h"
#include "core/archive.h"
#include "engine_host.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

// Size of each static result buffer below; longer results are cut to fit, and every call
// overwrites what the previous call of the same function returned.
static constexpr size_t MAX_PATH_LENGTH = 4096;

const char *GetWorkingDirectory(void)
{
    static char buffer[MAX_PATH_LENGTH];
    // The answer points into the static buffer, so the next call overwrites it.
    return getcwd(buffer, sizeof buffer);   // NULL when the path does not fit or cannot be read
}

// Keeps everything before the last separator. Relative paths get a "./" prefix, so "a/b/c.png"
// gives "./a/b", "c.png" gives "./", "/x.png" gives "/" and "C:\dir\f" gives "C:\dir".
const char *GetDirectoryPath(const char *filePath)
{
    static char buffer[MAX_PATH_LENGTH];
    buffer[0] = '\0';
    if (filePath == nullptr) return buffer;

    const char *lastSeparator = nullptr;
    for (const char *c = filePath; *c; c++)
        if (*c == '/' || *c == '\\') lastSeparator = c;

    if (lastSeparator == nullptr) {
        strcpy(buffer, "./");
        return buffer;
    }

    // A drive letter such as "C:" counts as absolute, so no "./" is put in front of it.
    const bool absolute = filePath[0] == '/' || filePath[0] == '\\' ||
                          (filePath[0] != '\0' && filePath[1] == ':');
    size_t keep = (size_t)(lastSeparator - filePath);
    if (absolute) {
        if (keep == 0) keep = 1;            // only the leading separator: the root itself
        keep = std::min(keep, sizeof buffer - 1);
        memcpy(buffer, filePath, keep);
        buffer[keep] = '\0';
    } else {
        // Three bytes are held back: two for the "./" prefix and one for the terminator.
        keep = std::min(keep, sizeof buffer - 3);
        buffer[0] = '.';
        buffer[1] = '/';
        memcpy(buffer + 2, filePath, keep);
        buffer[keep + 2] = '\0';
    }
    return buffer;
}

bool ChangeDirectory(const char *dir)
{
    if (chdir(dir) != 0) {
        TraceLog(LOG_WARNING, "SYSTEM: Failed to change to directory: %s", dir);
        return false;
    }
    return true;
}

// The archive is tried first, and an empty archive entry counts as absent there, so the disk is
// read instead. A zero-byte file on disk gives UNREADABLE, never OK with no bytes.
FileRead ReadWholeFile(const char *fileName, std::vector<unsigned char> &bytes, size_t maxBytes)
{
    bytes.clear();
    if (ReadArchiveFile(fileName, bytes) && !bytes.empty()) {
        if (bytes.size() <= maxBytes) return FileRead::OK;
        bytes.clear();
        return FileRead::TOO_LARGE;
    }
    // Clears whatever a failed or empty archive lookup left, so it cannot mix with the disk read.
    bytes.clear();
    FILE *file = fopen(fileName, "rb");
    if (file == nullptr) return FileRead::MISSING;
    // A directory opens too, and its end lies at a huge offset: nothing to read there
    struct stat info;
    if (fstat(fileno(file), &info) != 0 || S_ISDIR(info.st_mode)) {
        fclose(file);
        return FileRead::UNREADABLE;
    }
    long size = -1;
    if (fseek(file, 0, SEEK_END) == 0) size = ftell(file);
    FileRead result = FileRead::OK;
    // Covers both an empty file (size 0) and a failed ftell (-1). Both rewind failures and these
    // sizes end as UNREADABLE.
    if (size <= 0 || fseek(file, 0, SEEK_SET) != 0) result = FileRead::UNREADABLE;
    else if ((unsigned long)size > maxBytes) result = FileRead::TOO_LARGE;
    else {
        // The size is positive here, so the cast and the size check before it cannot wrap.
        bytes.resize((size_t)size);
        size_t count = fread(bytes.data(), 1, bytes.size(), file);
        if (count != bytes.size()) {
            // Only the bytes that arrived are kept; callers decide whether a short read is enough.
            bytes.resize(count);
            result = FileRead::PARTIAL;
        }
    }
    fclose(file);
    return result;
}

bool LoadFileData(const char *fileName, std::vector<unsigned char> &data)
{
    data.clear();
    if (fileName == nullptr) {
        TraceLog(LOG_WARNING, "FILEIO: File name provided is not valid");
        return false;
    }
    // Uses the default limit of SIZE_MAX, so TOO_LARGE only reaches the default branch with
    // UNREADABLE.
    switch (ReadWholeFile(fileName, data)) {
        case FileRead::OK:
            TraceLog(LOG_INFO, "FILEIO: [%s] File loaded successfully", fileName);
            return true;
        case FileRead::PARTIAL:
            TraceLog(LOG_WARNING, "FILEIO: [%s] File partially loaded", fileName);
            // A short read still succeeds, but only when at least one byte came back.
            return !data.empty();
        case FileRead::MISSING:
            TraceLog(LOG_WARNING, "FILEIO: [%s] Failed to open file", fileName);
            return false;
        default:
            TraceLog(LOG_WARNING, "FILEIO: [%s] Failed to read file", fileName);
            return false;
    }
}

bool LoadFileText(const char *fileName, std::string &text)
{
    text.clear();
    if (fileName == nullptr) {
        TraceLog(LOG_WARNING, "FILEIO: File name provided is not valid");
        return false;
    }
    std::vector<unsigned char> bytes;
    // Unlike LoadFileData, a short read always succeeds here. An empty file still fails, because
    // ReadWholeFile answers UNREADABLE for it.
    switch (ReadWholeFile(fileName, bytes)) {
        case FileRead::OK:
        case FileRead::PARTIAL:             // what could be read is the text
            text.assign(bytes.begin(), bytes.end());
            TraceLog(LOG_INFO, "FILEIO: [%s] Text file loaded successfully", fileName);
            return true;
        case FileRead::MISSING:
            TraceLog(LOG_WARNING, "FILEIO: [%s] Failed to open text file", fileName);
            return false;
        default:
            TraceLog(LOG_WARNING, "FILEIO: [%s] Failed to read text file", fileName);
            return false;
    }
}

bool SaveFileData(const char *fileName, const void *data, size_t size)
{
    if (fileName == nullptr) {
        TraceLog(LOG_WARNING, "FILEIO: File name provided is not valid");
        return false;
    }
    // "wb" truncates an existing file as soon as it opens, even if the write below then fails.
    FILE *file = fopen(fileName, "wb");
    if (file == nullptr) {
        TraceLog(LOG_WARNING, "FILEIO: [%s] Failed to open file", fileName);
        return false;
    }
    size_t count = fwrite(data, 1, size, file);
    // The file is closed before the outcome is judged, so a failed flush of buffered bytes also
    // counts as a partial write.
    bool closed = fclose(file) == 0;
    // Nothing written out of a non-empty buffer is a plain failure; a size of 0 writes an empty
    // file and succeeds.
    if (count == 0 && size > 0) {
        TraceLog(LOG_WARNING, "FILEIO: [%s] Failed to write file", fileName);
        return false;
    }
    if (count != size || !closed) {
        TraceLog(LOG_WARNING, "FILEIO: [%s] File partially written", fileName);
        return false;
    }
    TraceLog(LOG_INFO, "FILEIO: [%s] File saved successfully", fileName);
    return true;
}

std::string GetFileExtensionLower(const char *fileName)
{
    if (fileName == nullptr) return "";
    // Searches the whole string as given, so "Photo.PNG" gives ".png".
    const char *dot = strrchr(fileName, '.');
    if (dot == nullptr || dot == fileName) return "";
    std::string ext(dot);
    for (char &c : ext) c = (char)tolower((unsigned char)c);
    return ext;
}

bool IsFileExtension(const char *fileName, const char *ext)
{
    // Both sides are lower-cased, so IsFileExtension("a.PNG", ".Png") is true; `ext` names exactly
    // one extension.
    std::string wanted(ext);
    for (char &c : wanted) c = (char)tolower((unsigned char)c);
    return GetFileExtensionLower(fileName) == wanted;
}

//----------------------------------------------------------------------------------
// The file helpers of the API. A packed game's archive counts as the disk does: what the
// loaders can read exists, and lists with the rest of its folder.
//----------------------------------------------------------------------------------

bool FileExists(const char *fileName)
{
    if (fileName == nullptr) return false;
    // An archive file or folder of this name decides first; otherwise only a disk entry that is
    // not a directory counts.
    if (GetArchiveEntry(fileName, nullptr, 0, nullptr) == ARCHIVE_FILE) return true;
    struct stat info;
    return stat(fileName, &info) == 0 && !S_ISDIR(info.st_mode);
}

bool DirectoryExists(const char *dirPath)
{
    if (dirPath == nullptr) return false;
    if (GetArchiveEntry(dirPath, nullptr, 0, nullptr) == ARCHIVE_FOLDER) return true;
    struct stat info;
    return stat(dirPath, &info) == 0 && S_ISDIR(info.st_mode);
}

// From the last '.', dot included ("a.tar.gz" gives ".gz"); NULL when there is none or the name
// only starts with one (".hidden")
const char *GetFileExtension(const char *fileName)
{
    // Only the part after the last separator is searched, so a dot in a folder name, as in
    // "v1.2/readme", gives NULL.
    const char *name = GetFileName(fileName);
    if (name == nullptr) return nullptr;
    const char *dot = strrchr(name, '.');
    return (dot == nullptr || dot == name) ? nullptr : dot;
}

// After the last separator ('/' or '\'): "" for a path that ends in one
const char *GetFileName(const char *filePath)
{
    if (filePath == nullptr) return nullptr;
    const char *name = filePath;
    for (const char *c = filePath; *c; c++)
        if (*c == '/' || *c == '\\') name = c + 1;
    return name;
}

// Uses a static buffer overwritten by the next call. For example, "dir/a.tar.gz" gives "a.tar" and
// ".hidden" stays ".hidden".
const char *GetFileNameWithoutExt(const char *filePath)
{
    static char buffer[MAX_PATH_LENGTH];
    buffer[0] = '\0';
    const char *name = GetFileName(filePath);
    if (name == nullptr) return buffer;
    const char *extension = GetFileExtension(name);
    size_t length = extension ? (size_t)(extension - name) : strlen(name);
    length = std::min(length, sizeof buffer - 1);
    memcpy(buffer, name, length);
    buffer[length] = '\0';
    return buffer;
}

// The whole file as a NUL-terminated text (which ends at its first NUL byte) for UnloadFileText,
// or NULL with a warning
char *LoadFileText(const char *fileName)
{
    std::string text;
    if (!LoadFileText(fileName, text)) return nullptr;
    // Space for the terminator is added, and c_str() supplies it, so the copy is always
    // NUL-terminated.
    char *copy = (char *)malloc(text.size() + 1);
    if (copy == nullptr) return nullptr;
    memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

void UnloadFileText(unsigned char *text)
{
    // Frees the malloc'd buffer that LoadFileText(const char *) returns.
    free(text);
}

bool SaveFileText(const char *fileName, char *text)
{
    if (text == nullptr) {
        TraceLog(LOG_WARNING, "FILEIO: File text provided is not valid");
        return false;
    }
    // Writes the text without its terminating NUL; a null file name is logged and refused by
    // SaveFileData.
    return SaveFileData(fileName, text, strlen(text));
}
