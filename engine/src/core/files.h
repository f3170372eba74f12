// Internal file helpers with the engine's FILEIO log lines.
// Loaders read whole files through these so every failure is logged the same way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The one way the engine reads a whole file: from the mounted archive of a packed game when it
// holds a non-empty file of that name, otherwise from the disk. Logs nothing; callers report
// the outcome in their own words.
enum class FileRead {
    OK,
    MISSING,        // cannot be opened
    UNREADABLE,     // empty, or its size cannot be found
    TOO_LARGE,      // more than `maxBytes`; nothing is kept
    PARTIAL         // fewer bytes than its size came back; `bytes` holds them
};
FileRead ReadWholeFile(const char *fileName, std::vector<unsigned char> &bytes, size_t maxBytes = SIZE_MAX);

// Reads a whole file. Logs success or the failure (missing, unreadable, empty) and answers false.
bool LoadFileData(const char *fileName, std::vector<unsigned char> &data);

// Reads a whole text file (the "Text file" log lines).
bool LoadFileText(const char *fileName, std::string &text);

// Writes bytes to a file, logging the outcome.
bool SaveFileData(const char *fileName, const void *data, size_t size);

// The extension from the last '.', dot included, lower-cased; "" when there is none
// (no dot, or the only dot starts the name).
std::string GetFileExtensionLower(const char *fileName);

// Case-insensitive test of the file's extension against one extension such as ".png".
bool IsFileExtension(const char *fileName, const char *ext);
