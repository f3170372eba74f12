// The renderer's GL on the desktop: OpenGL 3.3 core through libepoxy, GLSL 330. The browser's
// dialect is render/web/gl_dialect.h; the build puts one of the two folders on the include path.
#pragma once

#include <epoxy/gl.h>

// The first line of every shader source
#define GLSL_HEADER "#version 330 core\n"

static inline bool GlHasExtension(const char *name)
{
    return epoxy_has_gl_extension(name);
}

// 16-bit RGB textures: GL_RGB565 where the driver knows it (GL 4.1 or ES2 compatibility)
static inline GLint GlRgb565Format(void)
{
    static const bool has = epoxy_gl_version() >= 41 || epoxy_has_gl_extension("GL_ARB_ES2_compatibility");
    return has ? GL_RGB565 : GL_RGB5;
}

// Texture swizzles: grey textures are stored with one or two channels and read as RGBA
constexpr bool GL_HAS_TEXTURE_SWIZZLE = true;

// Grey textures read as RGBA: (g, g, g, 1), or (g, g, g, a) from a second channel
static inline void GlSwizzleGrey(bool withAlpha)
{
    const GLint swizzle[4] = { GL_RED, GL_RED, GL_RED, withAlpha ? GL_GREEN : GL_ONE };
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
}

// The mirror-once wrap mode
constexpr GLint GL_WRAP_MIRROR_CLAMP = GL_MIRROR_CLAMP_TO_EDGE;
