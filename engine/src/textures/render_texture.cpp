// Render textures: a framebuffer with a texture to draw into (BeginTextureMode .. EndTextureMode)
// and then draw like any texture. What is drawn at the target's top lands in its texture's last
// row, as in OpenGL: drawn back with a negative source height it appears upright, with a
// positive one upside down, as in the library.
//
// The texture belongs to its target: UnloadTexture of it does nothing, UnloadRenderTexture
// releases both. Targets are found by their texture's id, which is never handed out twice, so a
// stale or made-up record binds and deletes nothing.

#include "engine.h"
#include "base/handles.h"
#include "core/core.h"
#include "core/hooks.h"
#include "render/render.h"
#include "textures/image.h"
#include "textures/texture.h"

static HandleTable<unsigned int, unsigned int> targets;   // framebuffer by texture id
static unsigned int boundTexture = 0;                     // the texture of the bound target; 0: none

// True when `target` is a live target of this window.
static bool IsLiveTarget(const RenderTexture2D &target)
{
    const unsigned int *framebuffer = targets.Find(target.texture.id);
    return framebuffer != nullptr && *framebuffer == target.id && target.id != 0;
}

RenderTexture2D LoadRenderTexture(int width, int height)
{
    RenderTexture2D target = {};
    if (!CoreRequireWindow(__func__)) return target;
    if (!ImageSizeAcceptable(width, height)) {
        TraceLog(LOG_WARNING, "FBO: Framebuffer object can not be created (%ix%i)", width, height);
        return target;
    }
    unsigned int framebuffer = 0, texture = 0;
    if (!RenderLoadTarget(width, height, &framebuffer, &texture)) return target;
    AdoptEngineTexture(texture);
    targets.Adopt(texture, framebuffer);
    target.id = framebuffer;
    target.texture = Texture2D{ texture, width, height, 1, PIXELFORMAT_UNCOMPRESSED_R8G8B8A8 };
    return target;
}

void UnloadRenderTexture(RenderTexture2D target)
{
    if (!IsLiveTarget(target)) return;
    if (boundTexture == target.texture.id) EndTextureMode();
    RenderFlush();                                  // draws already queued still see the texture
    targets.Remove(target.texture.id);
    ForgetEngineTexture(target.texture.id);
    RenderUnloadTarget(target.id, target.texture.id);
}

void BeginTextureMode(RenderTexture2D target)
{
    if (!CoreRequireWindow(__func__) || !IsLiveTarget(target)) return;
    boundTexture = target.texture.id;
    RenderBeginTarget(target.id, target.texture.width, target.texture.height);
}

void EndTextureMode(void)
{
    if (!CoreRequireWindow(__func__)) return;
    boundTexture = 0;
    RenderEndTarget();
}

// A window kept for the next run gives its targets up with its textures; a closed one took
// them with its context.
void RenderTargetsWindowChanged(WindowChange change)
{
    if (change == WindowChange::EMPTYING) {
        RenderEndTarget();
        targets.ForEach([](unsigned int texture, unsigned int framebuffer) { RenderUnloadTarget(framebuffer, texture); });
    }
    if (change == WindowChange::EMPTYING || change == WindowChange::CLOSED) {
        targets.Clear();
        boundTexture = 0;
    }
}
