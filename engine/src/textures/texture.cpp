// Textures: loading from files and images, unloading, drawing; Fade and GetScreenData.
//
// The engine keeps a table of the texture ids it loaded and has not unloaded. Drawing or
// unloading an id outside it does nothing, so a script's record of an unloaded texture (or a
// record made up with Texture2D.new) can never draw or delete another texture. With
// render/texture_gl never handing out an id twice, an unloaded id stays dead for good.
// Textures the engine keeps for itself (font atlases) are drawn like any other but only their
// owner unloads them: UnloadTexture of a record carrying such an id does nothing.

#include "engine.h"
#include "base/handles.h"
#include "core/hooks.h"
#include "numeric/quad.h"
#include "render/render.h"
#include "textures/image.h"
#include "textures/texture.h"

#include <cmath>
#include <cstdlib>

namespace {

enum class TextureOwner {
    CALLER,         // whoever loaded it unloads it with UnloadTexture
    ENGINE          // loaded by LoadEngineTexture, unloaded only by UnloadEngineTexture
};

} // namespace

static HandleTable<TextureOwner, unsigned int> liveTextures;

bool IsTextureLive(unsigned int id)
{
    return liveTextures.Find(id) != nullptr;
}

static Texture2D LoadOwnedTexture(Image image, TextureOwner owner)
{
    Texture2D texture = {};
    const size_t needed = GetImageDataSize(image.width, image.height, image.format, image.mipmaps);
    if (image.data != nullptr && image.width > 0 && image.height > 0 && needed > 0 && image.mipmaps > 0) {
        if (ImagePixelsCover(image, needed)) {
            texture.id = RenderLoadTexture(image.data, image.width, image.height, image.format, image.mipmaps);
            if (texture.id != 0) liveTextures.Adopt(texture.id, owner);
        }
    } else {
        TraceLog(LOG_WARNING, "IMAGE: Data is not valid to load texture");
    }
    texture.width = image.width;
    texture.height = image.height;
    texture.mipmaps = image.mipmaps;
    texture.format = image.format;
    return texture;
}

Texture2D LoadTextureFromImage(Image image)
{
    return LoadOwnedTexture(image, TextureOwner::CALLER);
}

Texture2D LoadEngineTexture(Image image)
{
    return LoadOwnedTexture(image, TextureOwner::ENGINE);
}

Texture2D LoadTexture(const char *fileName)
{
    Texture2D texture = {};
    Image image = LoadImage(fileName);
    if (image.data != nullptr) {
        texture = LoadTextureFromImage(image);
        UnloadImage(image);
    }
    return texture;
}

static void ReleaseTexture(unsigned int id)
{
    liveTextures.Remove(id);
    if (!RenderIsTexture(id)) return;               // its window (and GL context) is gone
    RenderFlush();                                  // draws already queued still see the texture
    RenderUnloadTexture(id);
}

void UnloadTexture(Texture2D texture)
{
    const TextureOwner *owner = liveTextures.Find(texture.id);
    if (owner != nullptr && *owner == TextureOwner::CALLER) ReleaseTexture(texture.id);
}

void UnloadEngineTexture(Texture2D texture)
{
    if (IsTextureLive(texture.id)) ReleaseTexture(texture.id);
}

void AdoptEngineTexture(unsigned int id)
{
    if (id != 0) liveTextures.Adopt(id, TextureOwner::ENGINE);
}

void ForgetEngineTexture(unsigned int id)
{
    liveTextures.Remove(id);
}

//----------------------------------------------------------------------------------
// Updates, mipmaps and sampling
//----------------------------------------------------------------------------------

// `pixels` hold the base level in the texture's size and format; an engine buffer too small
// for that is refused.
void UpdateTexture(Texture2D texture, const void *pixels)
{
    if (!IsTextureLive(texture.id) || pixels == nullptr) return;
    const size_t needed = GetPixelDataSize(texture.width, texture.height, texture.format);
    if (needed == 0 || !ImagePixelsCover(Image{ const_cast<void *>(pixels), texture.width, texture.height, 1, texture.format }, needed))
        return;
    RenderFlush();                                  // draws already queued see the old pixels
    RenderUpdateTexture(texture.id, texture.width, texture.height, texture.format, pixels);
}

void GenTextureMipmaps(Texture2D *texture)
{
    if (texture == nullptr || !IsTextureLive(texture->id)) return;
    RenderFlush();
    texture->mipmaps = RenderGenTextureMipmaps(texture->id, texture->width, texture->height);
}

void SetTextureFilter(Texture2D texture, int filter)
{
    if (!IsTextureLive(texture.id)) return;
    RenderFlush();
    RenderSetTextureFilter(texture.id, filter);
}

void SetTextureWrap(Texture2D texture, int wrap)
{
    if (!IsTextureLive(texture.id)) return;
    RenderFlush();
    RenderSetTextureWrap(texture.id, wrap);
}

// Every loaded id is forgotten once the GL context that owned them is gone, so records of
// those textures draw and delete nothing in a later window. A window kept for the next run
// still holds its textures, so they are deleted while its context exists.
void TexturesWindowChanged(WindowChange change)
{
    if (change == WindowChange::EMPTYING) UnloadAllTextures();
    else if (change == WindowChange::CLOSED) liveTextures.Clear();
}

void UnloadAllTextures(void)
{
    if (RenderIsReady()) RenderFlush();             // nothing queued may still draw with them
    liveTextures.ForEach([](unsigned int id, TextureOwner) {
        if (RenderIsTexture(id)) RenderUnloadTexture(id);
    });
    liveTextures.Clear();
}

void DrawTexture(Texture2D texture, int posX, int posY, Color tint)
{
    const Rectangle source = { 0.0f, 0.0f, (float)texture.width, (float)texture.height };
    const Rectangle dest = { (float)posX, (float)posY, (float)texture.width, (float)texture.height };
    DrawTexturePro(texture, source, dest, Vector2{ 0.0f, 0.0f }, 0.0f, tint);
}

void DrawTexturePro(Texture2D texture, Rectangle source, Rectangle dest, Vector2 origin, float rotation, Color tint)
{
    if (!IsTextureLive(texture.id) || !RenderIsReady()) return;
    const float width = (float)texture.width, height = (float)texture.height;

    // A negative source width mirrors left to right; a negative height samples the region
    // above y, which the texture coordinates below turn upside down.
    bool flipX = false;
    if (source.width < 0) {
        flipX = true;
        source.width = -source.width;
    }
    if (source.height < 0) source.y -= source.height;

    const QuadCorners q = PlaceQuad(dest, origin, rotation == 0.0f ? 0.0f : rotation*(float)M_PI/180.0f);
    const Vector2 topLeft = q.topLeft, topRight = q.topRight, bottomLeft = q.bottomLeft, bottomRight = q.bottomRight;

    float u0 = source.x/width, u1 = (source.x + source.width)/width;
    const float v0 = source.y/height, v1 = (source.y + source.height)/height;
    if (flipX) {
        const float u = u0;
        u0 = u1;
        u1 = u;
    }

    RenderBegin(RENDER_TRIANGLES, texture.id);
    RenderReserve(6);
    RenderVertex(topLeft.x, topLeft.y, u0, v0, tint);
    RenderVertex(bottomLeft.x, bottomLeft.y, u0, v1, tint);
    RenderVertex(bottomRight.x, bottomRight.y, u1, v1, tint);
    RenderVertex(topLeft.x, topLeft.y, u0, v0, tint);
    RenderVertex(bottomRight.x, bottomRight.y, u1, v1, tint);
    RenderVertex(topRight.x, topRight.y, u1, v0, tint);
}

Color Fade(Color color, float alpha)
{
    if (!(alpha > 0.0f)) alpha = 0.0f;       // also NaN
    else if (alpha > 1.0f) alpha = 1.0f;
    return Color{ color.r, color.g, color.b, (unsigned char)(255.0f*alpha) };
}

Image GetScreenData(void)
{
    if (!RenderIsReady()) return Image{};
    RenderFlush();                           // what was drawn so far belongs in the picture
    return LoadScreenImage(GetScreenWidth(), GetScreenHeight());
}
