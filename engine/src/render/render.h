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

// Batch (render/batch.cpp)
void RenderBegin(RenderPrimitive primitive, unsigned int textureId);
void RenderReserve(int vertexCount);            // Flush first when the buffer cannot take them
void RenderVertex(float x, float y, float u, float v, Color color);
void RenderFlush(void);                         // Draw and empty the batch now
unsigned int RenderWhiteTextureId(void);
int RenderGetDrawCallsLastFrame(void);          // GL draw calls issued during the last frame
bool RenderIsReady(void);                       // A GL context exists

// Read-back of the window's framebuffer: width*height RGBA colours, top row first.
std::vector<Color> RenderReadScreenPixels(int width, int height);

// Textures (render/texture_gl.cpp)
// Uploads pixels of any PixelFormat (mipmaps stored one after another, as in Image).
// Repeat wrapping, nearest filtering (linear-mipmap when mipmaps > 1). Answers 0 on failure.
unsigned int RenderLoadTexture(const void *data, int width, int height, int format, int mipmaps);
void RenderUnloadTexture(unsigned int id);
void RenderSetTextureFilterLinear(unsigned int id, bool linear);
bool RenderIsTexture(unsigned int id);          // A texture of the current GL context
