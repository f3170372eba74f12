// The renderer's interface for the rest of the engine: the batch that every shape, sprite and
// glyph goes through, texture upload, and read-back of the window. Only render/ includes GL.
//
// Drawing: pick the primitive and the texture, reserve room, then emit vertices in screen
// pixels (the current camera is applied by the renderer, not by callers):
//
//     RenderBegin(RENDER_TRIANGLES, texture.id);   // 0: the 1x1 white texture
//     RenderReserve(6);
//     RenderVertex(x, y, u, v, colour); ...        // quads as two triangles
//
// A change of primitive or texture opens a new draw-call entry; nothing reaches GL until the
// buffer or entry table fills, the mode changes (camera, scissor) or the frame ends.
#pragma once

#include "engine.h"

#include <vector>

enum RenderPrimitive {
    RENDER_LINES,
    RENDER_TRIANGLES
};

// Context and frame (render/batch.cpp). RenderInit runs once the GL context is current and logs
// the device and default-state lines; the viewport maps `width` x `height` logical pixels, origin
// top-left, onto a framebuffer of `framebufferWidth` x `framebufferHeight`.
bool RenderInit(int framebufferWidth, int framebufferHeight, int width, int height);
void RenderClose(void);
void RenderSetViewport(int framebufferWidth, int framebufferHeight, int width, int height);
void RenderSetModelview(const float *matrix);   // column-major 4x4, NULL for identity; flushes first
void RenderSetScissor(bool enabled, int x, int y, int width, int height);   // flushes first
void RenderClear(Color color);                  // clears now, without flushing (drawn shapes stay on top)
void RenderEndFrame(void);                      // flush and close the frame's draw-call count
// Shows the frame: `swap` runs once everything drawn before has reached GL. Waits for the frame
// before to be shown first, so the caller is never more than one frame ahead.
void RenderPresent(void (*swap)(void));
// Moves the current GL context to a thread of its own (`release` runs here, `acquire` there):
// from then on drawing overlaps with what the caller does next. False: it stays here.
// RenderClose or RenderTakeContextBack brings it back.
bool RenderMoveToContextThread(void (*release)(void), bool (*acquire)(void));
// Waits for every queued GL job and makes the context current here again; drawing goes on here.
void RenderTakeContextBack(void);

// Batch (render/batch.cpp)
void RenderBegin(RenderPrimitive primitive, unsigned int textureId);
void RenderReserve(int vertexCount);            // Flush first when the buffer cannot take them
inline void RenderVertex(float x, float y, float u, float v, Color color);
void RenderFlush(void);                         // Draw and empty the batch now
unsigned int RenderWhiteTextureId(void);
int RenderGetDrawCallsLastFrame(void);          // GL draw calls issued during the last frame
bool RenderIsReady(void);                       // A GL context exists

// Render targets and blending (render/batch.cpp). While a target is bound everything drawn and
// cleared goes into it, mapped like the window (origin top-left) onto its width x height; the
// window's viewport comes back with RenderEndTarget. Both flush first, and reset the model-view.
void RenderBeginTarget(unsigned int framebuffer, int width, int height);
void RenderEndTarget(void);
void RenderSetBlendMode(int mode);              // BlendMode; flushes first when it changes
// Runs `draw` to draw on top of the window's frame as the script left it, and flushes what it
// drew: no camera, no scissor, alpha blending, then the script's modes as they were. A frame
// left in a render target is not the window's: nothing is drawn.
void RenderOverFrame(void (*draw)(void *data), void *data);

// Read-back of the window's framebuffer: width*height RGBA colours, top row first.
std::vector<Color> RenderReadScreenPixels(int width, int height);

// Textures (render/texture_gl.cpp)
// Uploads pixels of any PixelFormat (mipmaps stored one after another, as in Image).
// Repeat wrapping, nearest filtering (linear-mipmap when mipmaps > 1). Answers 0 on failure.
unsigned int RenderLoadTexture(const void *data, int width, int height, int format, int mipmaps);
void RenderUnloadTexture(unsigned int id);
void RenderSetTextureFilterLinear(unsigned int id, bool linear);
void RenderSetTextureFilter(unsigned int id, int filter);   // TextureFilter
void RenderSetTextureWrap(unsigned int id, int wrap);       // TextureWrap
// Replaces the base level's pixels (width x height of `format`, as uploaded).
void RenderUpdateTexture(unsigned int id, int width, int height, int format, const void *pixels);
// Makes the mipmap chain from the base level; answers the number of levels (1: none made).
int RenderGenTextureMipmaps(unsigned int id, int width, int height);
// A framebuffer with a new RGBA texture of width x height as its colour (repeat, nearest).
// False, with a warning, when the driver refuses it.
bool RenderLoadTarget(int width, int height, unsigned int *framebuffer, unsigned int *texture);
void RenderUnloadTarget(unsigned int framebuffer, unsigned int texture);
bool RenderIsTexture(unsigned int id);          // A texture of the current GL context
void RenderForgetTextures(void);                // The context is gone: none is any more
// Every sample of the texture is fully transparent or fully opaque: nearest filtering and texels
// whose alpha is 0 or 1. False for the white texture and for unknown ids.
bool RenderTextureSamplesClearOrOpaque(unsigned int id);

// RenderVertex is written inline: every vertex of every shape, sprite and glyph goes through it,
// a million a frame at 10,000 circles, and a call for each cost more than the vertex itself.
// The batch owns the cursor; this only stores the vertex and notes its alpha.
struct RenderVertexData {
    float x, y;                 // logical pixels before the model-view
    float u, v;
    Color color;
};

struct RenderVertexCursor {
    RenderVertexData *next;     // where the next vertex goes
    RenderVertexData *end;      // the end of the buffer; equal to `next` when full or no batch
    unsigned char alphas;       // the open draw call's alphas since the batch last looked, ANDed
};

extern RenderVertexCursor RENDER_VERTEX_CURSOR;

// RenderVertex when the buffer is full (it flushes, keeping an unfinished primitive) or there is
// no batch (it drops the vertex)
void RenderVertexWithoutRoom(float x, float y, float u, float v, Color color);

inline void RenderVertex(float x, float y, float u, float v, Color color)
{
    RenderVertexCursor &cursor = RENDER_VERTEX_CURSOR;
    if (cursor.next == cursor.end) {
        RenderVertexWithoutRoom(x, y, u, v, color);
        return;
    }
    *cursor.next++ = RenderVertexData{ x, y, u, v, color };
    cursor.alphas &= color.a;
}
