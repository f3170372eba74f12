// The program cache: a window takes its programs from the binaries kept by the window before
// when it can, compiles them (and keeps them anew) when the file is missing, damaged or cannot
// be written, and draws the same frame every way.

#include <gtest/gtest.h>

#include "engine.h"
#include "render/render.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kWidth = 96;
constexpr int kHeight = 64;

class ProgramCache : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetTraceLogLevel(LOG_WARNING);
        char pattern[] = "/tmp/program_cache_test.XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        home = pattern;
        const char *previous = getenv("XDG_CACHE_HOME");
        hadCacheHome = previous != nullptr;
        if (hadCacheHome) previousCacheHome = previous;
        setenv("XDG_CACHE_HOME", home.c_str(), 1);
    }

    void TearDown() override
    {
        if (hadCacheHome) setenv("XDG_CACHE_HOME", previousCacheHome.c_str(), 1);
        else unsetenv("XDG_CACHE_HOME");
        std::string command = "rm -rf '" + home + "'";
        ASSERT_EQ(system(command.c_str()), 0);
    }

    // One frame that takes every program: an opaque rectangle (colour only), a sprite of clear
    // and opaque texels with an opaque tint (cut out, unblended) and the same with a translucent
    // tint (textured, blended), in a window of its own
    std::vector<Color> DrawFrame()
    {
        InitWindow(kWidth, kHeight, "program cache test");
        EXPECT_TRUE(IsWindowReady());
        Color texels[16];
        for (int i = 0; i < 16; i++) texels[i] = (i % 3 == 0) ? Color{ 0, 0, 0, 0 } : Color{ 250, 200, 40, 255 };
        Image image = { texels, 4, 4, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8 };
        Texture2D sprite = LoadTextureFromImage(image);
        BeginDrawing();
        ClearBackground(Color{ 10, 20, 30, 255 });
        DrawRectangle(4, 4, 30, 20, Color{ 200, 60, 90, 255 });
        const Rectangle whole = { 0, 0, 4, 4 };
        DrawTexturePro(sprite, whole, Rectangle{ 40, 4, 20, 20 }, Vector2{ 0, 0 }, 0.0f, Color{ 255, 255, 255, 255 });
        DrawTexturePro(sprite, whole, Rectangle{ 20, 30, 24, 24 }, Vector2{ 0, 0 }, 10.0f, Color{ 90, 255, 160, 120 });
        RenderFlush();
        std::vector<Color> pixels = RenderReadScreenPixels(kWidth, kHeight);
        EndDrawing();
        UnloadTexture(sprite);
        CloseWindow();
        return pixels;
    }

    // The one cache file the windows wrote, or "" when there is none
    std::string CacheFile() const
    {
        std::string directory = home + "/zandor", found;
        DIR *listing = opendir(directory.c_str());
        if (listing == nullptr) return found;
        while (dirent *entry = readdir(listing)) {
            if (entry->d_name[0] != '.') found = directory + "/" + entry->d_name;
        }
        closedir(listing);
        return found;
    }

    static std::string Read(const std::string &path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    static void Write(const std::string &path, const std::string &bytes)
    {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }

    static ino_t Inode(const std::string &path)
    {
        struct stat info = {};
        return stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
    }

    static int Differing(const std::vector<Color> &a, const std::vector<Color> &b)
    {
        if (a.size() != b.size()) return -1;
        int differing = 0;
        for (size_t i = 0; i < a.size(); i++) differing += memcmp(&a[i], &b[i], sizeof(Color)) != 0;
        return differing;
    }

    std::string home;
    bool hadCacheHome = false;
    std::string previousCacheHome;
};

TEST_F(ProgramCache, KeptProgramsDrawWhatCompiledOnesDrew)
{
    // llvmpipe's first draw of a new state can differ in the last bit from later ones: the
    // frames compared are each the second of their kind
    DrawFrame();
    const std::string file = CacheFile();
    ASSERT_FALSE(file.empty()) << "the first window keeps its programs";
    std::remove(file.c_str());
    DrawFrame();
    const std::vector<Color> compiled = DrawFrame();   // the cache file was written by the one before

    const ino_t written = Inode(file);
    const std::vector<Color> kept = DrawFrame();
    EXPECT_EQ(Differing(compiled, kept), 0);
    EXPECT_EQ(Inode(file), written) << "programs all taken from the cache are not written again";
}

TEST_F(ProgramCache, DamagedFilesAreCompiledPastAndWrittenAnew)
{
    DrawFrame();
    const std::vector<Color> expected = DrawFrame();
    const std::string file = CacheFile();
    ASSERT_FALSE(file.empty());
    const std::string whole = Read(file);
    ASSERT_GT(whole.size(), 64u);

    std::string flipped = whole;
    for (size_t i = whole.size()/2; i < whole.size()/2 + 16; i++) flipped[i] = (char)~flipped[i];
    const struct { const char *name; std::string bytes; } CASES[] = {
        { "empty", "" },
        { "cut short", whole.substr(0, whole.size() - 10) },
        { "another magic", "XPROGS1" + whole.substr(7) },
        { "a binary's bytes flipped", flipped },
        { "a format the driver does not know", whole.substr(0, 12) + std::string("\x01\x00\x00\x00", 4) + whole.substr(16) },
        { "a length past the end", whole.substr(0, 16) + std::string("\xff\xff\xff\x00", 4) + whole.substr(20) },
        { "bytes after the last binary", whole + "tail" },
    };
    for (const auto &c : CASES) {
        Write(file, c.bytes);
        const ino_t damaged = Inode(file);
        EXPECT_EQ(Differing(DrawFrame(), expected), 0) << c.name;
        EXPECT_NE(Inode(file), damaged) << c.name << ": the file is written anew";
        EXPECT_EQ(Read(file).size(), whole.size()) << c.name;
    }
}

TEST_F(ProgramCache, ACacheThatCannotBeWrittenOnlyCostsTheCompile)
{
    DrawFrame();
    const std::vector<Color> expected = DrawFrame();
    // The cache directory's place is taken by a file: nothing can be kept there
    const std::string blocked = home + "/blocked";
    Write(blocked, "not a directory");
    setenv("XDG_CACHE_HOME", blocked.c_str(), 1);
    EXPECT_EQ(Differing(DrawFrame(), expected), 0);
    EXPECT_EQ(Read(blocked), "not a directory");
}

} // namespace
