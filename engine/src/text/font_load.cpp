// LoadFont: TrueType/OpenType outlines (rasterised in font_raster.cpp), AngelCode BMFont text
// files with their page image, and image fonts whose glyphs are separated by a key colour.
// Any failure gives the built-in font and a warning.

#include "engine.h"
#include "base/colours.h"
#include "core/files.h"
#include "render/render.h"
#include "text/font.h"
#include "textures/image.h"
#include "textures/texture.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sstream>

// LoadFont renders outline fonts at 32 pixels, for the 95 code points from 32 to 126 (space to
// '~'), with 4 pixels of padding around each glyph in the atlas.
static constexpr int TTF_BASE_SIZE = 32;
static constexpr int TTF_FIRST_CODEPOINT = 32;
static constexpr int TTF_GLYPH_COUNT = 95;
static constexpr int TTF_PADDING = 4;
// Caps how many glyph boxes ScanImageFont returns for an image font.
static constexpr int IMAGE_FONT_MAX_GLYPHS = 256;

// The tables of every font loaded, kept until ReleaseLoadedFonts (UnloadFont releases the atlas).
static std::vector<Font> keptFonts;

// A font whose tables the engine owns until ReleaseLoadedFonts.
static Font KeepFont(int baseSize, int padding, Texture2D texture, const std::vector<Rectangle> &recs,
              const std::vector<CharInfo> &chars)
{
    Font font = {};
    font.baseSize = baseSize;
    // The glyph count comes from recs, so callers pass chars of the same length.
    font.charsCount = (int)recs.size();
    font.charsPadding = padding;
    font.texture = texture;
    // The tables are copied into arrays the engine owns, and ReleaseLoadedFonts frees them with
    // delete[].
    font.recs = new Rectangle[recs.size()];
    font.chars = new CharInfo[chars.size()];
    std::copy(recs.begin(), recs.end(), font.recs);
    std::copy(chars.begin(), chars.end(), font.chars);
    // Registering lets ResolveFont find these tables by the chars address. keptFonts holds the
    // record that UnloadFont later matches against.
    RegisterFontTables(font);
    keptFonts.push_back(font);
    return font;
}

//----------------------------------------------------------------------------------
// TrueType / OpenType
//----------------------------------------------------------------------------------

// The glyphs of `codepoints` at `fontSize` pixels; an empty list means the 95 from the space on.
static Font LoadFontTTF(const char *fileName, int fontSize, std::vector<int> codepoints)
{
    std::vector<unsigned char> bytes;
    if (!LoadFileData(fileName, bytes)) return Font{};
    // With no code points given, the list is filled with 32..126.
    if (codepoints.empty())
        for (int i = 0; i < TTF_GLYPH_COUNT; i++) codepoints.push_back(TTF_FIRST_CODEPOINT + i);
    FontAtlas atlas;
    if (!RasterizeFont(bytes.data(), bytes.size(), fontSize, codepoints, TTF_PADDING, atlas)) {
        TraceLog(LOG_WARNING, "FONT: Failed to process TTF font data");
        return Font{};
    }
    // The CPU atlas is released whether or not the upload worked. A texture id of 0 gives an empty
    // Font, which FinishLoad turns into the built-in font.
    Texture2D texture = LoadEngineTexture(atlas.image);
    UnloadImage(atlas.image);
    if (texture.id == 0) return Font{};
    return KeepFont(atlas.baseSize, atlas.padding, texture, atlas.recs, atlas.chars);
}

//----------------------------------------------------------------------------------
// BMFont
//----------------------------------------------------------------------------------

static Font LoadFontBMF(const char *fileName)
{
    std::string text;
    if (!LoadFileText(fileName, text)) return Font{};
    BMFontDescription description;
    if (!ParseBMFont(text, description)) {
        TraceLog(LOG_WARNING, "FONT: [%s] BMFont description not valid", fileName);
        return Font{};
    }

    // The page image sits beside the description.
    std::string path = fileName;
    // Only when the path has no '/' is a '\\' looked for. For example, "fonts/a.fnt" with page
    // "a_0.png" gives "fonts/a_0.png"; a bare "a.fnt" uses the page name as it stands.
    size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) slash = path.find_last_of('\\');
    const std::string imagePath = slash == std::string::npos ? description.pageFile
                                                             : path.substr(0, slash + 1) + description.pageFile;
    Image page = LoadImage(imagePath.c_str());
    // A grey page becomes grey+alpha: each pixel turns white, with its grey as the alpha, so grey
    // 128 becomes (255, 128).
    if (page.data != nullptr && page.format == PIXELFORMAT_UNCOMPRESSED_GRAYSCALE) {
        // Grey pages are coverage: white glyphs with the grey as alpha.
        const size_t count = (size_t)page.width*page.height;
        unsigned char *pixels = (unsigned char *)AllocImagePixels(count*2);
        const unsigned char *grey = (const unsigned char *)page.data;
        for (size_t i = 0; i < count; i++) {
            pixels[2*i] = 255;
            pixels[2*i + 1] = grey[i];
        }
        // The grey pixels are released before the struct takes the new buffer, which the
        // UnloadImage below then releases.
        UnloadImage(page);
        page.data = pixels;
        page.format = PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA;
    }
    Texture2D texture = {};
    // A page that failed to load leaves the texture id at 0, which takes the warning path.
    if (page.data != nullptr) texture = LoadEngineTexture(page);
    UnloadImage(page);
    if (texture.id == 0) {
        TraceLog(LOG_WARNING, "FONT: [%s] Failed to load texture, reverted to default font", fileName);
        return Font{};
    }
    TraceLog(LOG_INFO, "FONT: [%s] Font loaded successfully", fileName);
    // The description's line height becomes the base size; BMFont glyphs get no padding.
    return KeepFont(description.lineHeight, 0, texture, description.recs, description.chars);
}

//----------------------------------------------------------------------------------
// Image fonts
//----------------------------------------------------------------------------------

static Font LoadFontImage(const char *fileName)
{
    Image image = LoadImage(fileName);
    if (image.data == nullptr) return Font{};
    // The width and height used below are still read from this struct.
    Color *pixels = LoadImageColors(image);
    UnloadImage(image);
    if (pixels == nullptr) return Font{};

    // Key pixels are compared byte for byte over all four channels, alpha included.
    const Color key = COLOUR_MAGENTA;
    std::vector<Rectangle> recs = ScanImageFont(pixels, image.width, image.height, key, IMAGE_FONT_MAX_GLYPHS);
    Texture2D texture = {};
    if (!recs.empty()) {
        const size_t count = (size_t)image.width*image.height;
        // Key pixels become blank so that the separators do not show in the texture.
        for (size_t i = 0; i < count; i++)
            if (memcmp(&pixels[i], &key, sizeof key) == 0) pixels[i] = COLOUR_BLANK;
        // The colour buffer is registered only for the upload and forgotten again, before
        // UnloadImageColors releases it.
        RegisterImagePixels(pixels, count*sizeof(Color));
        Image atlas = { pixels, image.width, image.height, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8 };
        texture = LoadEngineTexture(atlas);
        ForgetImagePixels(pixels);
    }
    UnloadImageColors(pixels);
    // The texture id is non-zero only when recs is non-empty, so recs[0] below exists.
    if (texture.id == 0) return Font{};

    std::vector<CharInfo> chars(recs.size());
    // Box i stands for code point 32 + i: box 0 is the space and box 33 is 'A'.
    for (size_t i = 0; i < recs.size(); i++) chars[i].value = 32 + (int)i;
    // Every box from ScanImageFont has the same height, which serves as the base size.
    return KeepFont((int)recs[0].height, 0, texture, recs, chars);
}

//----------------------------------------------------------------------------------
// Pure parts
//----------------------------------------------------------------------------------

// Reads `key=value` fields of one line into a small lookup.
static bool FieldOf(const std::string &line, const char *key, std::string &value)
{
    const std::string wanted = std::string(key) + "=";
    size_t at = 0;
    while ((at = line.find(wanted, at)) != std::string::npos) {
        // A match counts only at the start of the line or after a space or tab, so a key that ends
        // another key's name is not taken for it.
        if (at == 0 || line[at - 1] == ' ' || line[at - 1] == '\t') break;
        at += wanted.size();
    }
    // The loop exits either on a valid match or when no more matches are found.
    if (at == std::string::npos) return false;
    at += wanted.size();
    // A quoted value runs to the closing quote and may hold spaces; an unclosed quote fails.
    if (at < line.size() && line[at] == '"') {
        const size_t end = line.find('"', at + 1);
        if (end == std::string::npos) return false;
        value = line.substr(at + 1, end - at - 1);
    } else {
        // An unquoted value stops at a space, tab or '\r'. getline leaves the '\r' of CRLF files
        // on the line.
        const size_t end = line.find_first_of(" \t\r", at);
        value = line.substr(at, end == std::string::npos ? std::string::npos : end - at);
    }
    return true;
}

static bool IntFieldOf(const std::string &line, const char *key, int &value)
{
    std::string text;
    if (!FieldOf(line, key, text) || text.empty()) return false;
    char *end = nullptr;
    const long number = strtol(text.c_str(), &end, 10);
    // The whole text must be a number, so "12px" fails. Values are kept within ±1000000 so that
    // the cast to int cannot overflow.
    if (*end != '\0' || number < -1000000 || number > 1000000) return false;
    value = (int)number;
    return true;
}

bool ParseBMFont(const std::string &text, BMFontDescription &description)
{
    std::istringstream lines(text);
    std::string line;
    // A value of -1 means no chars line has been seen, so char lines are not capped.
    int declared = -1;
    while (std::getline(lines, line)) {
        // The tag is the line's first word.
        const std::string tag = line.substr(0, line.find_first_of(" \t"));
        if (tag == "common") {
            // A missing or bad lineHeight leaves 0, which makes the final check fail.
            IntFieldOf(line, "lineHeight", description.lineHeight);
        } else if (tag == "page") {
            int id = 0;
            // Only page 0's file is used; other pages are ignored.
            if (IntFieldOf(line, "id", id) && id == 0) FieldOf(line, "file", description.pageFile);
        } else if (tag == "chars") {
            IntFieldOf(line, "count", declared);
        } else if (tag == "char") {
            // Char lines beyond the declared count are skipped.
            if (declared >= 0 && (int)description.chars.size() >= declared) continue;
            CharInfo glyph = {};
            int x, y, width, height;
            // Any missing field or a negative size fails the whole description, not just that
            // glyph.
            if (!IntFieldOf(line, "id", glyph.value) || !IntFieldOf(line, "x", x) || !IntFieldOf(line, "y", y) ||
                !IntFieldOf(line, "width", width) || !IntFieldOf(line, "height", height) ||
                !IntFieldOf(line, "xoffset", glyph.offsetX) || !IntFieldOf(line, "yoffset", glyph.offsetY) ||
                !IntFieldOf(line, "xadvance", glyph.advanceX) || width < 0 || height < 0)
                return false;
            description.recs.push_back({ (float)x, (float)y, (float)width, (float)height });
            description.chars.push_back(glyph);
        }
    }
    // A valid description needs a line height, a page file and at least one glyph.
    return description.lineHeight > 0 && !description.pageFile.empty() && !description.chars.empty();
}

std::vector<Rectangle> ScanImageFont(const Color *pixels, int width, int height, Color key, int maxGlyphs)
{
    std::vector<Rectangle> recs;
    // The lambda is only called after the checks below.
    auto isKey = [&](int x, int y) { return memcmp(&pixels[(size_t)y*width + x], &key, sizeof key) == 0; };
    if (pixels == nullptr || width <= 0 || height <= 0) return recs;

    // The first pixel that is not the key gives the gaps between glyphs and between lines.
    int charSpacing = -1, lineSpacing = -1;
    // The first non-key pixel in row order sets both gaps. For example, a first glyph pixel at (2,
    // 3) means 2 pixels between glyphs and 3 between lines.
    for (int y = 0; y < height && charSpacing < 0; y++)
        for (int x = 0; x < width; x++)
            if (!isKey(x, y)) {
                charSpacing = x;
                lineSpacing = y;
                break;
            }
    if (charSpacing < 0) return recs;
    int charHeight = 0;
    while (lineSpacing + charHeight < height && !isKey(charSpacing, lineSpacing + charHeight)) charHeight++;

    for (int lineY = lineSpacing; lineY < height && (int)recs.size() < maxGlyphs; lineY += charHeight + lineSpacing) {
        // A last line cut off by the image bottom is dropped.
        if (lineY + charHeight > height) break;
        int x = charSpacing;
        // A line of glyphs ends at the first key pixel where a glyph should start.
        while (x < width && !isKey(x, lineY) && (int)recs.size() < maxGlyphs) {
            int w = 0;
            while (x + w < width && !isKey(x + w, lineY)) w++;
            recs.push_back({ (float)x, (float)lineY, (float)w, (float)charHeight });
            x += w + charSpacing;
        }
        if (charHeight + lineSpacing <= 0) break;
    }
    return recs;
}

// What LoadFont and LoadFontEx answer for a loaded font, or for none.
static Font FinishLoad(Font font, const char *fileName)
{
    // The built-in font stands in for any failure. It is itself empty when no GL context exists.
    if (font.texture.id == 0) {
        TraceLog(LOG_WARNING, "FONT: [%s] Failed to load font texture -> Using default font", fileName ? fileName : "");
        return GetFontDefault();
    }
    // Linear filtering is switched off for loaded font textures.
    RenderSetTextureFilterLinear(font.texture.id, false);
    return font;
}

Font LoadFont(const char *fileName)
{
    Font font = {};
    // A null name loads nothing and falls back to the built-in font.
    if (fileName != nullptr) {
        // Any extension other than .ttf, .otf or .fnt is read as an image font.
        if (IsFileExtension(fileName, ".ttf") || IsFileExtension(fileName, ".otf"))
            font = LoadFontTTF(fileName, TTF_BASE_SIZE, {});
        else if (IsFileExtension(fileName, ".fnt")) font = LoadFontBMF(fileName);
        else font = LoadFontImage(fileName);
    }
    return FinishLoad(font, fileName);
}

// Outline fonts are rendered at `fontSize` for the given code points (NULL or a count of 0: the
// 95 from the space on); any other file loads as LoadFont would.
Font LoadFontEx(const char *fileName, int fontSize, int *fontChars, int charsCount)
{
    // Non-outline files ignore fontSize and the code points.
    if (fileName == nullptr || !(IsFileExtension(fileName, ".ttf") || IsFileExtension(fileName, ".otf")))
        return LoadFont(fileName);
    std::vector<int> codepoints;
    if (fontChars != nullptr && charsCount > 0) codepoints.assign(fontChars, fontChars + charsCount);
    return FinishLoad(LoadFontTTF(fileName, fontSize, codepoints), fileName);
}

// Releases the atlas of a font LoadFont or LoadFontEx made; any other record (the built-in
// font, Font.new, one already unloaded) is left alone. The glyph tables stay, emptied, until the
// script ends, so records of the font still recognise it and draw nothing.
void UnloadFont(Font font)
{
    for (Font &kept : keptFonts) {
        // Fonts are matched by their chars address. A font already unloaded has texture id 0 and
        // is skipped, and the built-in font is never in keptFonts.
        if (kept.chars != font.chars || kept.chars == nullptr || kept.texture.id == 0) continue;
        UnloadEngineTexture(kept.texture);
        kept.texture = Texture2D{};
        // The count becomes 0, so ResolveFont fails for every copy of this record and nothing is
        // drawn.
        EmptyFontTables(kept.chars);
        TraceLog(LOG_INFO, "FONT: Unloaded font data from RAM and VRAM");
        return;
    }
}

void ReleaseLoadedFonts(void)
{
    for (Font &font : keptFonts) {
        UnloadEngineTexture(font.texture);
        // The tables are forgotten before being deleted, so the table never holds a freed address.
        ForgetFontTables(font.chars);
        delete[] font.recs;
        delete[] font.chars;
    }
    // The font list is emptied after all fonts are released.
    keptFonts.clear();
}
