// Path helpers and the trace log.

#include "core/files.h"
#include "engine.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

// The table pairs each path with what GetDirectoryPath returns: a relative path gains a "./"
// prefix ("assets/img.png" gives "./assets", and "./assets/img.png" gives "././assets"), a
// trailing slash is dropped, a file at the root keeps "/", and backslashes split Windows paths.
TEST(GetDirectoryPath, TableOfPaths)
{
    struct { const char *path, *directory; } cases[] = {
        { "game",              "./" },
        { "assets/img.png",    "./assets" },
        { "./assets/img.png",  "././assets" },
        { "dir/",              "./dir" },
        { "/Users/x/game",     "/Users/x" },
        { "/game",             "/" },
        { "C:\\dir\\file",     "C:\\dir" },
        { "build/bin/brell",   "./build/bin" },
    };
    // Streaming the input path into the failure message shows which row failed.
    for (auto &c : cases) EXPECT_STREQ(GetDirectoryPath(c.path), c.directory) << c.path;
}

TEST(FileExtension, LastDotLowerCasedNoneForLeadingDot)
{
    EXPECT_EQ(GetFileExtensionLower("a/b.PNG"), ".png");
    EXPECT_EQ(GetFileExtensionLower("archive.tar.GZ"), ".gz");
    // A name that only starts with a dot, like ".hidden", counts as having no extension.
    EXPECT_EQ(GetFileExtensionLower(".hidden"), "");
    EXPECT_EQ(GetFileExtensionLower("noext"), "");
    EXPECT_TRUE(IsFileExtension("shot.Png", ".png"));
    // Only the last extension is compared, so ".gif" decides and ".png" does not match.
    EXPECT_FALSE(IsFileExtension("shot.png.gif", ".png"));
}

TEST(ChangeDirectory, FailureIsLoggedAndAnswered)
{
    testing::internal::CaptureStdout();
    EXPECT_FALSE(ChangeDirectory("/no/such/directory"));
    // Flushing before reading the capture makes sure buffered stdout output is part of it.
    fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "WARNING: SYSTEM: Failed to change to directory: /no/such/directory\n");
}

TEST(LoadFileData, MissingAndEmptyFilesFail)
{
    std::vector<unsigned char> data;
    testing::internal::CaptureStdout();
    EXPECT_FALSE(LoadFileData("/no/such/file.bin", data));
    std::string path = testing::TempDir() + "empty.bin";
    // Opening with "wb" and closing at once leaves a zero-byte file, which LoadFileData must also
    // reject.
    fclose(fopen(path.c_str(), "wb"));
    EXPECT_FALSE(LoadFileData(path.c_str(), data));
    fflush(stdout);
    std::string log = testing::internal::GetCapturedStdout();
    EXPECT_NE(log.find("WARNING: FILEIO: [/no/such/file.bin] Failed to open file"), std::string::npos);
    EXPECT_NE(log.find("Failed to read file"), std::string::npos);
}

TEST(TraceLog, LevelFiltersAndPrefixes)
{
    testing::internal::CaptureStdout();
    SetTraceLogLevel(LOG_INFO);
    TraceLog(LOG_DEBUG, "hidden %d", 1);
    TraceLog(LOG_INFO, "shown %d", 2);
    TraceLog(LOG_WARNING, "warned");
    // As the expected output shows, LOG_NONE prints the message with no prefix while the level is
    // LOG_INFO.
    TraceLog(LOG_NONE, "bare");
    SetTraceLogLevel(LOG_NONE);
    // With the level at LOG_NONE the error is filtered out and the process keeps running, unlike
    // the next test; the level is then restored for later tests.
    TraceLog(LOG_ERROR, "suppressed error does not exit");
    SetTraceLogLevel(LOG_INFO);
    fflush(stdout);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "INFO: shown 2\nWARNING: warned\nbare\n");
}

TEST(TraceLog, PrintedErrorEndsTheProcessWithStatusOne)
{
    // EXPECT_EXIT runs the call in a child process, so its exit does not end the test run; the
    // empty pattern accepts any stderr text.
    EXPECT_EXIT(TraceLog(LOG_ERROR, "fatal problem"), testing::ExitedWithCode(1), "");
}
