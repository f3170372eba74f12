// A renderer that draws nothing, for the null platform (no GL context): the batch accepts and
// drops every vertex, textures are ids handed out once each and remembered while loaded, and
// reading the screen back answers the last clear colour, opaque.

#include "render/render.h"

#include <cstddef>
#include <set>

static struct {
    bool ready = false;
    Color clearColor = { 0, 0, 0, 255 };
    unsigned int nextTexture = 2;       // 1 is the white texture
    std::set<unsigned int> textures;
} renderer;

bool RenderInit(int framebufferWidth, int framebufferHeight, int width, int height)
{
    renderer.ready = true;
    renderer.clearColor = Color{ 0, 0, 0, 255 };
    renderer.textures = { RenderWhiteTextureId() };
    return true;
}

void RenderClose(void)
{
    renderer.ready = false;
    renderer.textures.clear();
}

void RenderSetViewport(int framebufferWidth, int framebufferHeight, int width, int height) {}
void RenderSetModelview(const float *matrix) {}
void RenderSetScissor(bool enabled, int x, int y, int width, int height) {}

void RenderClear(Color color)
{
    renderer.clearColor = color;
}

void RenderEndFrame(void) {}

void RenderPresent(void (*swap)(void))
{
    swap();
}

bool RenderMoveToContextThread(void (*release)(void), bool (*acquire)(void))
{
    return false;
}

void RenderTakeContextBack(void) {}

void RenderBegin(RenderPrimitive primitive, unsigned int textureId) {}
void RenderReserve(int vertexCount) {}
// No buffer: every vertex takes the slow way here and is dropped
RenderVertexCursor RENDER_VERTEX_CURSOR = { nullptr, nullptr, 255 };
void RenderVertexWithoutRoom(float x, float y, float u, float v, Color color) {}
void RenderFlush(void) {}

unsigned int RenderWhiteTextureId(void)
{
    return 1;
}

int RenderGetDrawCallsLastFrame(void)
{
    return 0;
}

bool RenderIsReady(void)
{
    return renderer.ready;
}

std::vector<Color> RenderReadScreenPixels(int width, int height)
{
    if (!renderer.ready || width <= 0 || height <= 0) return {};
    Color opaque = renderer.clearColor;     // the window has no alpha to read, as in GL
    opaque.a = 255;
    return std::vector<Color>((size_t)width*(size_t)height, opaque);
}

unsigned int RenderLoadTexture(const void *data, int width, int height, int format, int mipmaps)
{
    if (!renderer.ready || width <= 0 || height <= 0) return 0;
    unsigned int id = renderer.nextTexture++;
    renderer.textures.insert(id);
    return id;
}

void RenderUnloadTexture(unsigned int id)
{
    if (id != RenderWhiteTextureId()) renderer.textures.erase(id);
}

void RenderSetTextureFilterLinear(unsigned int id, bool linear) {}

bool RenderIsTexture(unsigned int id)
{
    return renderer.textures.count(id) != 0;
}

bool RenderTextureSamplesClearOrOpaque(unsigned int id)
{
    return false;
}

void RenderBeginTarget(unsigned int framebuffer, int width, int height) {}
void RenderEndTarget(void) {}
void RenderSetBlendMode(int mode) {}
void RenderOverFrame(void (*draw)(void *data), void *data) { draw(data); }
void RenderSetTextureFilter(unsigned int id, int filter) {}
void RenderSetTextureWrap(unsigned int id, int wrap) {}
void RenderUpdateTexture(unsigned int id, int width, int height, int format, const void *pixels) {}

int RenderGenTextureMipmaps(unsigned int id, int width, int height)
{
    int levels = 1;
    for (int side = width > height ? width : height; side > 1; side /= 2) levels++;
    return renderer.textures.count(id) != 0 ? levels : 1;
}

// A target is a texture id like any other, with a framebuffer number of its own
bool RenderLoadTarget(int width, int height, unsigned int *framebuffer, unsigned int *texture)
{
    static unsigned int nextFramebuffer = 1;
    *texture = RenderLoadTexture(nullptr, width, height, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8, 1);
    *framebuffer = *texture != 0 ? nextFramebuffer++ : 0;
    return *texture != 0;
}

void RenderUnloadTarget(unsigned int framebuffer, unsigned int texture)
{
    RenderUnloadTexture(texture);
}
