// The texture drawing variants: by position (V, Ex), a region (Rec), tiled coordinates (Quad),
// tiles of a region repeated over a rectangle (Tiled) and n-patches whose borders keep their
// size while the middle stretches (NPatch). All but NPatch are placed as DrawTexturePro places
// a quad; NPatch turns its pieces about the origin as one.

#include "engine.h"
#include "render/render.h"
#include "textures/texture.h"

#include <cmath>

void DrawTextureV(Texture2D texture, Vector2 position, Color tint)
{
    DrawTextureEx(texture, position, 0.0f, 1.0f, tint);
}

void DrawTextureEx(Texture2D texture, Vector2 position, float rotation, float scale, Color tint)
{
    const Rectangle source = { 0.0f, 0.0f, (float)texture.width, (float)texture.height };
    const Rectangle dest = { position.x, position.y, (float)texture.width*scale, (float)texture.height*scale };
    DrawTexturePro(texture, source, dest, Vector2{ 0.0f, 0.0f }, rotation, tint);
}

void DrawTextureRec(Texture2D texture, Rectangle source, Vector2 position, Color tint)
{
    const Rectangle dest = { position.x, position.y, fabsf(source.width), fabsf(source.height) };
    DrawTexturePro(texture, source, dest, Vector2{ 0.0f, 0.0f }, 0.0f, tint);
}

// `tiling` is how many times the texture fits across the quad, `offset` where it starts, both
// in texture widths and heights
void DrawTextureQuad(Texture2D texture, Vector2 tiling, Vector2 offset, Rectangle quad, Color tint)
{
    const float width = (float)texture.width, height = (float)texture.height;
    const Rectangle source = { offset.x*width, offset.y*height, tiling.x*width, tiling.y*height };
    DrawTexturePro(texture, source, quad, Vector2{ 0.0f, 0.0f }, 0.0f, tint);
}

// More tiles than this in one call are not drawn: a tiny tile over a huge rectangle would
// otherwise take the program's time for good.
static constexpr long long MAX_TILES = 1 << 20;

// Tiles of `source` scaled by `scale` from dest's top-left, rows then columns; the last row and
// column show the part of a tile that fits. Each tile turns about `origin` from its own corner.
void DrawTextureTiled(Texture2D texture, Rectangle source, Rectangle dest, Vector2 origin, float rotation, float scale,
                      Color tint)
{
    if (!IsTextureLive(texture.id) || !(scale > 0.0f) || !(dest.width > 0.0f) || !(dest.height > 0.0f)) return;
    const double tileW = floor(fabs((double)source.width)*scale), tileH = floor(fabs((double)source.height)*scale);
    if (!(tileW >= 1.0) || !(tileH >= 1.0)) return;      // also NaN
    const double tiles = ceil(dest.width/tileW)*ceil(dest.height/tileH);
    if (!(tiles <= (double)MAX_TILES)) {
        TraceLog(LOG_WARNING, "TEXTURE: DrawTextureTiled() would draw %.0f tiles; nothing drawn", tiles);
        return;
    }
    // Kept in doubles: a tile may be far larger than any int when dest is small.
    const long long columns = (long long)ceil(dest.width/tileW), rows = (long long)ceil(dest.height/tileH);
    for (long long column = 0; column < columns; column++) {
        const double dx = (double)column*tileW;
        const double across = fmin(tileW, (double)dest.width - dx);
        for (long long row = 0; row < rows; row++) {
            const double dy = (double)row*tileH;
            const double down = fmin(tileH, (double)dest.height - dy);
            const Rectangle part = { source.x, source.y, (float)(across/tileW*source.width),
                                     (float)(down/tileH*source.height) };
            DrawTexturePro(texture, part, Rectangle{ dest.x + (float)dx, dest.y + (float)dy, (float)across, (float)down },
                           origin, rotation, tint);
        }
    }
}

namespace {

// Places points given in dest's own frame: turned by the rotation about the origin, which
// lands on dest's top-left.
struct PatchFrame {
    float x, y, ox, oy, sine, cosine;

    Vector2 Place(float u, float v) const
    {
        const float du = u - ox, dv = v - oy;
        return Vector2{ x + du*cosine - dv*sine, y + du*sine + dv*cosine };
    }
};

} // namespace

// One piece: the rectangle [x0, x1] x [y0, y1] of dest's frame showing texture coordinates
// [u0, u1] x [v0, v1]. Empty pieces draw nothing.
static void DrawPatchPiece(const PatchFrame &frame, float x0, float y0, float x1, float y1, float u0, float v0, float u1,
                           float v1, Color tint)
{
    if (!(x1 > x0) || !(y1 > y0)) return;
    const Vector2 topLeft = frame.Place(x0, y0), topRight = frame.Place(x1, y0);
    const Vector2 bottomLeft = frame.Place(x0, y1), bottomRight = frame.Place(x1, y1);
    RenderReserve(6);
    RenderVertex(topLeft.x, topLeft.y, u0, v0, tint);
    RenderVertex(bottomLeft.x, bottomLeft.y, u0, v1, tint);
    RenderVertex(bottomRight.x, bottomRight.y, u1, v1, tint);
    RenderVertex(topLeft.x, topLeft.y, u0, v0, tint);
    RenderVertex(bottomRight.x, bottomRight.y, u1, v1, tint);
    RenderVertex(topRight.x, topRight.y, u1, v0, tint);
}

// The borders (left, top, right, bottom of the source, in texels) keep their size; the middle
// stretches. A rectangle smaller than two borders shrinks them in proportion and drops the
// middle. A three-patch keeps the source's size across: its width (vertical) or height
// (horizontal).
void DrawTextureNPatch(Texture2D texture, NPatchInfo nPatchInfo, Rectangle dest, Vector2 origin, float rotation, Color tint)
{
    if (!IsTextureLive(texture.id) || !RenderIsReady() || texture.width <= 0 || texture.height <= 0) return;
    const int layout = nPatchInfo.layout;
    if (layout < NPATCH_NINE_PATCH || layout > NPATCH_THREE_PATCH_HORIZONTAL) return;
    Rectangle source = nPatchInfo.source;
    if (source.width < 0) source.x -= source.width;
    if (source.height < 0) source.y -= source.height;

    float patchWidth = dest.width > 0.0f ? dest.width : 0.0f;
    float patchHeight = dest.height > 0.0f ? dest.height : 0.0f;
    if (layout == NPATCH_THREE_PATCH_VERTICAL) patchWidth = source.width;
    if (layout == NPATCH_THREE_PATCH_HORIZONTAL) patchHeight = source.height;

    float left = (float)nPatchInfo.left, top = (float)nPatchInfo.top;
    float right = (float)nPatchInfo.right, bottom = (float)nPatchInfo.bottom;
    if (layout == NPATCH_THREE_PATCH_VERTICAL) left = right = 0.0f;
    if (layout == NPATCH_THREE_PATCH_HORIZONTAL) top = bottom = 0.0f;
    bool drawCentre = true, drawMiddle = true;
    if (patchWidth <= left + right && left + right > 0.0f) {
        drawCentre = false;
        left = left/(left + right)*patchWidth;
        right = patchWidth - left;
    }
    if (patchHeight <= top + bottom && top + bottom > 0.0f) {
        drawMiddle = false;
        top = top/(top + bottom)*patchHeight;
        bottom = patchHeight - top;
    }

    // Columns and rows of dest's frame, and the texture coordinates of the same cuts
    const float xs[4] = { 0.0f, left, patchWidth - right, patchWidth };
    const float ys[4] = { 0.0f, top, patchHeight - bottom, patchHeight };
    const float width = (float)texture.width, height = (float)texture.height;
    const float us[4] = { source.x/width, (source.x + left)/width, (source.x + source.width - right)/width,
                          (source.x + source.width)/width };
    const float vs[4] = { source.y/height, (source.y + top)/height, (source.y + source.height - bottom)/height,
                          (source.y + source.height)/height };

    const float radians = rotation*(float)M_PI/180.0f;
    const PatchFrame frame = { dest.x, dest.y, origin.x, origin.y, sinf(radians), cosf(radians) };
    RenderBegin(RENDER_TRIANGLES, texture.id);
    for (int row = 0; row < 3; row++) {
        if (row == 1 && !drawMiddle) continue;
        for (int column = 0; column < 3; column++) {
            if (column == 1 && !drawCentre) continue;
            DrawPatchPiece(frame, xs[column], ys[row], xs[column + 1], ys[row + 1], us[column], vs[row], us[column + 1],
                           vs[row + 1], tint);
        }
    }
}
