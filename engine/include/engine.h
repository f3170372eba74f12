// engine.h: Zandor's game library, the one header the bindings include.
// Structures keep the names, field order and types of raylib 3.7's, so script wrappers hold them
// as they are; functions keep raylib 3.7's names and signatures. C linkage, plain structs by value.
#ifndef ZANDOR_ENGINE_H
#define ZANDOR_ENGINE_H

#include <stdbool.h>

#ifdef __cplusplus
extern "C" {
#endif

//----------------------------------------------------------------------------------
// Structures
//----------------------------------------------------------------------------------

typedef struct Vector2 {
    float x;
    float y;
} Vector2;

typedef struct Rectangle {
    float x;                // left edge
    float y;                // top edge
    float width;
    float height;
} Rectangle;

typedef struct Color {
    unsigned char r;
    unsigned char g;
    unsigned char b;
    unsigned char a;        // 255 is opaque
} Color;

typedef struct Camera2D {
    Vector2 offset;         // displacement of the target on the screen
    Vector2 target;         // world point looked at; centre of rotation and zoom
    float rotation;         // degrees
    float zoom;             // 1.0 is no scaling
} Camera2D;

typedef struct Image {
    void *data;             // pixel bytes, or NULL
    int width;
    int height;
    int mipmaps;            // 1 for a plain image
    int format;             // PixelFormat
} Image;

typedef struct Texture {
    unsigned int id;        // OpenGL texture name, 0 when none
    int width;
    int height;
    int mipmaps;
    int format;             // PixelFormat
} Texture;

typedef Texture Texture2D;

typedef struct CharInfo {
    int value;              // Unicode code point
    int offsetX;
    int offsetY;
    int advanceX;
    Image image;            // glyph bitmap (grey + alpha)
} CharInfo;

typedef struct Font {
    int baseSize;           // height the glyphs were made for, in pixels
    int charsCount;
    int charsPadding;       // padding around each glyph in the atlas
    Texture2D texture;      // glyph atlas
    Rectangle *recs;        // glyph rectangles in the atlas
    CharInfo *chars;        // glyph metrics
} Font;

// Textures: a render target and an n-patch description
typedef struct RenderTexture {
    unsigned int id;        // framebuffer name, 0 when none
    Texture texture;        // what is drawn into it (its rows run bottom-up, as in OpenGL)
    Texture depth;          // no depth buffer in 2D: id 0
} RenderTexture;

typedef RenderTexture RenderTexture2D;

typedef struct NPatchInfo {
    Rectangle source;       // the region of the texture
    int left;               // border widths in texels
    int top;
    int right;
    int bottom;
    int layout;             // NPatchLayout
} NPatchInfo;

typedef struct rAudioBuffer rAudioBuffer;   // engine-internal playback buffer

typedef struct AudioStream {
    rAudioBuffer *buffer;
    unsigned int sampleRate;
    unsigned int sampleSize;    // bits per sample: 8, 16 or 32
    unsigned int channels;
} AudioStream;

typedef struct Sound {
    AudioStream stream;
    unsigned int sampleCount;   // frames times channels
} Sound;

typedef struct Wave {
    unsigned int sampleCount;   // frames times channels
    unsigned int sampleRate;
    unsigned int sampleSize;    // bits per sample: 8, 16 or 32 (float)
    unsigned int channels;
    void *data;                 // interleaved samples, or NULL
} Wave;

typedef struct Music {
    AudioStream stream;
    unsigned int sampleCount;
    bool looping;
    int ctxType;                // MusicContextType
    void *ctxData;              // decoder state
} Music;

//----------------------------------------------------------------------------------
// Enumerations
//----------------------------------------------------------------------------------

// Every constant set below is one table in constants/*.def, which also makes the script
// constants and the SDL maps: add or change a constant there. CONSTANT_GROUP rows title the
// groups of the script texts and mean nothing here.
#define CONSTANT_GROUP(title)

typedef enum {
#define CONFIG_FLAG(name, scriptName, value, note) name = value,
#include "constants/config_flags.def"
#undef CONFIG_FLAG
} ConfigFlags;

typedef enum {
#define TRACE_LOG_LEVEL(name, value, note) name = value,
#include "constants/trace_log_levels.def"
#undef TRACE_LOG_LEVEL
} TraceLogLevel;

typedef enum {
    PIXELFORMAT_UNCOMPRESSED_GRAYSCALE = 1,     // 8 bit per pixel (no alpha)
    PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA,        // 8*2 bpp (2 channels)
    PIXELFORMAT_UNCOMPRESSED_R5G6B5,            // 16 bpp
    PIXELFORMAT_UNCOMPRESSED_R8G8B8,            // 24 bpp
    PIXELFORMAT_UNCOMPRESSED_R5G5B5A1,          // 16 bpp (1 bit alpha)
    PIXELFORMAT_UNCOMPRESSED_R4G4B4A4,          // 16 bpp (4 bit alpha)
    PIXELFORMAT_UNCOMPRESSED_R8G8B8A8,          // 32 bpp
    PIXELFORMAT_UNCOMPRESSED_R32,               // 32 bpp (1 channel, float)
    PIXELFORMAT_UNCOMPRESSED_R32G32B32,         // 32*3 bpp (3 channels, float)
    PIXELFORMAT_UNCOMPRESSED_R32G32B32A32,      // 32*4 bpp (4 channels, float)
    PIXELFORMAT_COMPRESSED_DXT1_RGB,            // 4 bpp (no alpha)
    PIXELFORMAT_COMPRESSED_DXT1_RGBA,           // 4 bpp (1 bit alpha)
    PIXELFORMAT_COMPRESSED_DXT3_RGBA,           // 8 bpp
    PIXELFORMAT_COMPRESSED_DXT5_RGBA,           // 8 bpp
    PIXELFORMAT_COMPRESSED_ETC1_RGB,            // 4 bpp
    PIXELFORMAT_COMPRESSED_ETC2_RGB,            // 4 bpp
    PIXELFORMAT_COMPRESSED_ETC2_EAC_RGBA,       // 8 bpp
    PIXELFORMAT_COMPRESSED_PVRT_RGB,            // 4 bpp
    PIXELFORMAT_COMPRESSED_PVRT_RGBA,           // 4 bpp
    PIXELFORMAT_COMPRESSED_ASTC_4x4_RGBA,       // 8 bpp
    PIXELFORMAT_COMPRESSED_ASTC_8x8_RGBA        // 2 bpp
} PixelFormat;

typedef enum {
#define MUSIC_CONTEXT_TYPE(name, value) name = value,
#include "constants/music_context_types.def"
#undef MUSIC_CONTEXT_TYPE
} MusicContextType;

typedef enum {
#define KEYBOARD_KEY(name, value, scancode) name = value,
#define ENGINE_KEY(name, value, scancode) name = value,
#include "constants/keyboard_keys.def"
#undef KEYBOARD_KEY
#undef ENGINE_KEY
} KeyboardKey;

typedef enum {
#define MOUSE_BUTTON(name, value, sdlButton) name = value,
#include "constants/mouse_buttons.def"
#undef MOUSE_BUTTON
} MouseButton;

typedef enum {
#define MOUSE_CURSOR(name, value, sdlCursor) name = value,
#include "constants/mouse_cursors.def"
#undef MOUSE_CURSOR
} MouseCursor;

typedef enum {
#define GAMEPAD_BUTTON(name, value, sdlButton) name = value,
#include "constants/gamepad_buttons.def"
#undef GAMEPAD_BUTTON
} GamepadButton;

typedef enum {
#define GAMEPAD_AXIS(name, value, sdlAxis) name = value,
#include "constants/gamepad_axes.def"
#undef GAMEPAD_AXIS
} GamepadAxis;

typedef enum {
#define GESTURE(name, value) name = value,
#include "constants/gestures.def"
#undef GESTURE
} Gestures;

// Textures: sampling, wrapping, n-patch layouts; blending
typedef enum {
#define TEXTURE_FILTER(name, value) name = value,
#include "constants/texture_filters.def"
#undef TEXTURE_FILTER
} TextureFilter;

typedef enum {
#define TEXTURE_WRAP(name, value) name = value,
#include "constants/texture_wraps.def"
#undef TEXTURE_WRAP
} TextureWrap;

typedef enum {
#define NPATCH_LAYOUT(name, value) name = value,
#include "constants/npatch_layouts.def"
#undef NPATCH_LAYOUT
} NPatchLayout;

typedef enum {
#define BLEND_MODE(name, value) name = value,
#include "constants/blend_modes.def"
#undef BLEND_MODE
} BlendMode;

#undef CONSTANT_GROUP

//----------------------------------------------------------------------------------
// Window and monitors
//----------------------------------------------------------------------------------

void InitWindow(int width, int height, const char *title);  // Open the window and its OpenGL context
bool WindowShouldClose(void);                    // True once after a close request or the exit key
void CloseWindow(void);                          // Close the window and release the context
bool IsWindowReady(void);
bool IsWindowFullscreen(void);
bool IsWindowHidden(void);
bool IsWindowMinimized(void);
bool IsWindowMaximized(void);
bool IsWindowFocused(void);
bool IsWindowResized(void);                      // Resized during the last frame
bool IsWindowState(unsigned int flag);
void SetWindowState(unsigned int flags);
void ClearWindowState(unsigned int flags);
void ToggleFullscreen(void);
void MaximizeWindow(void);
void MinimizeWindow(void);
void RestoreWindow(void);
void SetWindowIcon(Image image);                 // 8-bit RGBA images only
void SetWindowTitle(const char *title);
void SetWindowPosition(int x, int y);
void SetWindowMonitor(int monitor);
void SetWindowMinSize(int width, int height);
void SetWindowSize(int width, int height);
int GetScreenWidth(void);
int GetScreenHeight(void);
int GetMonitorCount(void);
int GetCurrentMonitor(void);
Vector2 GetMonitorPosition(int monitor);
int GetMonitorWidth(int monitor);
int GetMonitorHeight(int monitor);
int GetMonitorRefreshRate(int monitor);
Vector2 GetWindowPosition(void);
Vector2 GetWindowScaleDPI(void);
void SetClipboardText(const char *text);
const char *GetClipboardText(void);

//----------------------------------------------------------------------------------
// Cursor
//----------------------------------------------------------------------------------

void ShowCursor(void);
void HideCursor(void);
bool IsCursorHidden(void);
void EnableCursor(void);                         // Leave relative (locked) mode
void DisableCursor(void);                        // Hide and lock the cursor to the window
bool IsCursorOnScreen(void);

//----------------------------------------------------------------------------------
// Frame, drawing modes and screen space
//----------------------------------------------------------------------------------

void ClearBackground(Color color);
void BeginDrawing(void);
void EndDrawing(void);                           // Show the frame, wait out the target time, poll input
void BeginMode2D(Camera2D camera);
void EndMode2D(void);
void BeginScissorMode(int x, int y, int width, int height);
void EndScissorMode(void);
Vector2 GetWorldToScreen2D(Vector2 position, Camera2D camera);
Vector2 GetScreenToWorld2D(Vector2 position, Camera2D camera);

//----------------------------------------------------------------------------------
// Timing
//----------------------------------------------------------------------------------

void SetTargetFPS(int fps);
int GetFPS(void);
float GetFrameTime(void);                        // Seconds the previous frame lasted
double GetTime(void);                            // Seconds since InitWindow

//----------------------------------------------------------------------------------
// Miscellany: flags, trace log, screenshots, files, URL
//----------------------------------------------------------------------------------

void SetConfigFlags(unsigned int flags);         // Before InitWindow
void SetTraceLogLevel(int logType);
void TraceLog(int logType, const char *text, ...);   // Level 5 (error) ends the process
void TakeScreenshot(const char *fileName);
void OpenURL(const char *url);
const char *GetWorkingDirectory(void);           // NULL when unreadable
const char *GetDirectoryPath(const char *filePath);
bool ChangeDirectory(const char *dir);
bool IsFileDropped(void);
char **GetDroppedFiles(int *count);
void ClearDroppedFiles(void);

// Random values and the file helpers (a packed game's archive counts as the disk)
int GetRandomValue(int min, int max);            // min to max, both included
char *LoadFileText(const char *fileName);        // NULL on failure; free with UnloadFileText
void UnloadFileText(unsigned char *text);
bool SaveFileText(const char *fileName, char *text);
bool FileExists(const char *fileName);
bool DirectoryExists(const char *dirPath);
const char *GetFileExtension(const char *fileName);      // From the last '.', dot included; NULL when none
const char *GetFileName(const char *filePath);
const char *GetFileNameWithoutExt(const char *filePath);
char **GetDirectoryFiles(const char *dirPath, int *count);   // Entry names, sorted; kept until ClearDirectoryFiles
void ClearDirectoryFiles(void);

//----------------------------------------------------------------------------------
// Keyboard, mouse, touch, gestures, gamepads
//----------------------------------------------------------------------------------

bool IsKeyPressed(int key);
bool IsKeyDown(int key);
bool IsKeyReleased(int key);
bool IsKeyUp(int key);
void SetExitKey(int key);
int GetKeyPressed(void);
int GetCharPressed(void);

bool IsGamepadAvailable(int gamepad);
const char *GetGamepadName(int gamepad);
bool IsGamepadButtonPressed(int gamepad, int button);
bool IsGamepadButtonDown(int gamepad, int button);
bool IsGamepadButtonReleased(int gamepad, int button);
bool IsGamepadButtonUp(int gamepad, int button);
int GetGamepadButtonPressed(void);
int GetGamepadAxisCount(int gamepad);
float GetGamepadAxisMovement(int gamepad, int axis);
int SetGamepadMappings(const char *mappings);

bool IsMouseButtonPressed(int button);
bool IsMouseButtonDown(int button);
bool IsMouseButtonReleased(int button);
bool IsMouseButtonUp(int button);
int GetMouseX(void);
int GetMouseY(void);
Vector2 GetMousePosition(void);
void SetMousePosition(int x, int y);
void SetMouseOffset(int offsetX, int offsetY);
void SetMouseScale(float scaleX, float scaleY);
float GetMouseWheelMove(void);
void SetMouseCursor(int cursor);

int GetTouchX(void);
int GetTouchY(void);
Vector2 GetTouchPosition(int index);

void SetGesturesEnabled(unsigned int flags);
int GetGestureDetected(void);

//----------------------------------------------------------------------------------
// Shapes and collision
//----------------------------------------------------------------------------------

void DrawPixel(int posX, int posY, Color color);
void DrawPixelV(Vector2 position, Color color);
void DrawLine(int startPosX, int startPosY, int endPosX, int endPosY, Color color);
void DrawLineV(Vector2 startPos, Vector2 endPos, Color color);
void DrawLineEx(Vector2 startPos, Vector2 endPos, float thick, Color color);
void DrawLineBezier(Vector2 startPos, Vector2 endPos, float thick, Color color);
void DrawLineBezierQuad(Vector2 startPos, Vector2 endPos, Vector2 controlPos, float thick, Color color);
void DrawLineStrip(Vector2 *points, int pointsCount, Color color);
void DrawCircle(int centerX, int centerY, float radius, Color color);
void DrawCircleSector(Vector2 center, float radius, float startAngle, float endAngle, int segments, Color color);
void DrawCircleSectorLines(Vector2 center, float radius, float startAngle, float endAngle, int segments, Color color);
void DrawCircleGradient(int centerX, int centerY, float radius, Color color1, Color color2);
void DrawCircleV(Vector2 center, float radius, Color color);
void DrawCircleLines(int centerX, int centerY, float radius, Color color);
void DrawEllipse(int centerX, int centerY, float radiusH, float radiusV, Color color);
void DrawEllipseLines(int centerX, int centerY, float radiusH, float radiusV, Color color);
void DrawRing(Vector2 center, float innerRadius, float outerRadius, float startAngle, float endAngle, int segments, Color color);
void DrawRingLines(Vector2 center, float innerRadius, float outerRadius, float startAngle, float endAngle, int segments, Color color);
void DrawRectangle(int posX, int posY, int width, int height, Color color);
void DrawRectangleV(Vector2 position, Vector2 size, Color color);
void DrawRectangleRec(Rectangle rec, Color color);
void DrawRectanglePro(Rectangle rec, Vector2 origin, float rotation, Color color);
void DrawRectangleGradientV(int posX, int posY, int width, int height, Color color1, Color color2);
void DrawRectangleGradientH(int posX, int posY, int width, int height, Color color1, Color color2);
void DrawRectangleGradientEx(Rectangle rec, Color col1, Color col2, Color col3, Color col4);
void DrawRectangleLines(int posX, int posY, int width, int height, Color color);
void DrawRectangleLinesEx(Rectangle rec, int lineThick, Color color);
void DrawRectangleRounded(Rectangle rec, float roundness, int segments, Color color);
void DrawRectangleRoundedLines(Rectangle rec, float roundness, int segments, int lineThick, Color color);
void DrawTriangle(Vector2 v1, Vector2 v2, Vector2 v3, Color color);
void DrawTriangleLines(Vector2 v1, Vector2 v2, Vector2 v3, Color color);
bool CheckCollisionPointRec(Vector2 point, Rectangle rec);

// More shapes and collision tests
void DrawPoly(Vector2 center, int sides, float radius, float rotation, Color color);      // First corner straight below the centre
void DrawPolyLines(Vector2 center, int sides, float radius, float rotation, Color color);
void DrawTriangleFan(Vector2 *points, int pointsCount, Color color);      // points[0] is the centre; counter-clockwise
void DrawTriangleStrip(Vector2 *points, int pointsCount, Color color);
bool CheckCollisionRecs(Rectangle rec1, Rectangle rec2);
bool CheckCollisionCircles(Vector2 center1, float radius1, Vector2 center2, float radius2);
bool CheckCollisionCircleRec(Vector2 center, float radius, Rectangle rec);
bool CheckCollisionPointCircle(Vector2 point, Vector2 center, float radius);
bool CheckCollisionPointTriangle(Vector2 point, Vector2 p1, Vector2 p2, Vector2 p3);
bool CheckCollisionLines(Vector2 startPos1, Vector2 endPos1, Vector2 startPos2, Vector2 endPos2, Vector2 *collisionPoint);
Rectangle GetCollisionRec(Rectangle rec1, Rectangle rec2);   // Zero rectangle when they do not overlap

//----------------------------------------------------------------------------------
// Images and textures
//----------------------------------------------------------------------------------

Image LoadImage(const char *fileName);           // data NULL and zero size on failure
Color *LoadImageColors(Image image);             // width*height RGBA colours, or NULL
void UnloadImageColors(Color *colors);
void UnloadImage(Image image);
bool ExportImage(Image image, const char *fileName);
Texture2D LoadTexture(const char *fileName);     // id 0 on failure
Texture2D LoadTextureFromImage(Image image);
void UnloadTexture(Texture2D texture);
void DrawTexture(Texture2D texture, int posX, int posY, Color tint);
void DrawTexturePro(Texture2D texture, Rectangle source, Rectangle dest, Vector2 origin, float rotation, Color tint);
Color Fade(Color color, float alpha);
Image GetScreenData(void);                       // The window's pixels, 8-bit RGBA, top row first

// Images made from nothing, copied, edited in place and drawn into (CPU)
Image GenImageColor(int width, int height, Color color);
Image GenImageGradientV(int width, int height, Color top, Color bottom);
Image GenImageGradientH(int width, int height, Color left, Color right);
Image GenImageGradientRadial(int width, int height, float density, Color inner, Color outer);
Image GenImageChecked(int width, int height, int checksX, int checksY, Color col1, Color col2);
Image GenImageWhiteNoise(int width, int height, float factor);
Image ImageCopy(Image image);
void ImageCrop(Image *image, Rectangle crop);
void ImageResize(Image *image, int newWidth, int newHeight);      // Bilinear; 8-bit RGBA afterwards
void ImageResizeNN(Image *image, int newWidth, int newHeight);    // Nearest neighbour
void ImageFlipVertical(Image *image);
void ImageFlipHorizontal(Image *image);
void ImageRotateCW(Image *image);
void ImageRotateCCW(Image *image);
void ImageColorTint(Image *image, Color color);
void ImageColorInvert(Image *image);
void ImageColorGrayscale(Image *image);          // 8-bit grey afterwards
void ImageColorContrast(Image *image, float contrast);   // -100 to 100
void ImageColorBrightness(Image *image, int brightness); // -255 to 255
void ImageColorReplace(Image *image, Color color, Color replace);
void ImageDraw(Image *dst, Image src, Rectangle srcRec, Rectangle dstRec, Color tint);
void ImageDrawRectangle(Image *dst, int posX, int posY, int width, int height, Color color);
void ImageDrawText(Image *dst, const char *text, int posX, int posY, int fontSize, Color color);
Color GetImageColor(Image image, int x, int y);  // Transparent black outside the image

// Texture variants, sampling and updates
void DrawTextureV(Texture2D texture, Vector2 position, Color tint);
void DrawTextureEx(Texture2D texture, Vector2 position, float rotation, float scale, Color tint);
void DrawTextureRec(Texture2D texture, Rectangle source, Vector2 position, Color tint);
void DrawTextureQuad(Texture2D texture, Vector2 tiling, Vector2 offset, Rectangle quad, Color tint);
void DrawTextureTiled(Texture2D texture, Rectangle source, Rectangle dest, Vector2 origin, float rotation, float scale, Color tint);
void DrawTextureNPatch(Texture2D texture, NPatchInfo nPatchInfo, Rectangle dest, Vector2 origin, float rotation, Color tint);
void UpdateTexture(Texture2D texture, const void *pixels);   // pixels of the texture's size and format
void GenTextureMipmaps(Texture2D *texture);      // Updates texture->mipmaps
void SetTextureFilter(Texture2D texture, int filter);   // TextureFilter
void SetTextureWrap(Texture2D texture, int wrap);       // TextureWrap

// Render textures and blending
RenderTexture2D LoadRenderTexture(int width, int height);
void UnloadRenderTexture(RenderTexture2D target);
void BeginTextureMode(RenderTexture2D target);   // Draw into the target until EndTextureMode
void EndTextureMode(void);
void BeginBlendMode(int mode);                   // BlendMode, until EndBlendMode
void EndBlendMode(void);

//----------------------------------------------------------------------------------
// Text and fonts
//----------------------------------------------------------------------------------

Font GetFontDefault(void);
Font LoadFont(const char *fileName);             // The built-in font when the file fails
void DrawFPS(int posX, int posY);
void DrawText(const char *text, int posX, int posY, int fontSize, Color color);
void DrawTextEx(Font font, const char *text, Vector2 position, float fontSize, float spacing, Color tint);

// Measuring, boxes, single glyphs and unloading
Font LoadFontEx(const char *fileName, int fontSize, int *fontChars, int charsCount);   // NULL/0: 95 from the space
void UnloadFont(Font font);                      // Fonts the engine loaded; others are left alone
int MeasureText(const char *text, int fontSize); // Width in pixels in the built-in font
Vector2 MeasureTextEx(Font font, const char *text, float fontSize, float spacing);
void DrawTextRec(Font font, const char *text, Rectangle rec, float fontSize, float spacing, bool wordWrap, Color tint);
void DrawTextRecEx(Font font, const char *text, Rectangle rec, float fontSize, float spacing, bool wordWrap, Color tint,
                   int selectStart, int selectLength, Color selectTint, Color selectBackTint);
void DrawTextCodepoint(Font font, int codepoint, Vector2 position, float fontSize, Color tint);
int GetGlyphIndex(Font font, int codepoint);     // The fallback glyph's index for a missing code point

//----------------------------------------------------------------------------------
// Audio
//----------------------------------------------------------------------------------

void InitAudioDevice(void);
void CloseAudioDevice(void);
bool IsAudioDeviceReady(void);
void SetMasterVolume(float volume);              // 0.0 to 1.0

Sound LoadSound(const char *fileName);           // No buffer and sample count 0 on failure
void UnloadSound(Sound sound);
void PlaySound(Sound sound);
void StopSound(Sound sound);
void PauseSound(Sound sound);
void ResumeSound(Sound sound);
void PlaySoundMulti(Sound sound);                // Plays on one of 16 shared channels
void StopSoundMulti(void);
int GetSoundsPlaying(void);
bool IsSoundPlaying(Sound sound);
void SetSoundVolume(Sound sound, float volume);
void SetSoundPitch(Sound sound, float pitch);

// Waves: samples in memory to edit, export and make sounds of
Wave LoadWave(const char *fileName);             // No data and zero counts on failure
Sound LoadSoundFromWave(Wave wave);
void UnloadWave(Wave wave);
bool ExportWave(Wave wave, const char *fileName);   // .wav or .raw
Wave WaveCopy(Wave wave);
void WaveCrop(Wave *wave, int initSample, int finalSample);     // Frames initSample up to finalSample
void WaveFormat(Wave *wave, int sampleRate, int sampleSize, int channels);

Music LoadMusicStream(const char *fileName);     // No decoder on failure
void UnloadMusicStream(Music music);
void PlayMusicStream(Music music);
bool IsMusicPlaying(Music music);
void UpdateMusicStream(Music music);             // Refill the stream's buffers; call once per frame
void StopMusicStream(Music music);
void PauseMusicStream(Music music);
void ResumeMusicStream(Music music);
void SetMusicVolume(Music music, float volume);
void SetMusicPitch(Music music, float pitch);
float GetMusicTimeLength(Music music);
float GetMusicTimePlayed(Music music);

#ifdef __cplusplus
}
#endif

#endif // ZANDOR_ENGINE_H
