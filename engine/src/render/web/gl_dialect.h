// The renderer's GL in the browser: WebGL2 through emscripten's OpenGL ES 3.0, GLSL ES 3.00.
// The desktop's dialect is render/desktop/gl_dialect.h; the build puts one of the two folders
// on the include path.
#pragma once

#include <GLES3/gl3.h>
#include <GLES2/gl2ext.h>

#include <cstring>

// The first lines of every shader source: GLSL ES needs a float precision in fragment shaders
#define GLSL_HEADER "#version 300 es\nprecision highp float;\n"

static inline bool GlHasExtension(const char *name)
{
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; i++) {
        const char *each = (const char *)glGetStringi(GL_EXTENSIONS, (GLuint)i);
        if (each && strcmp(each, name) == 0) return true;
    }
    return false;
}

static inline GLint GlRgb565Format(void)
{
    return GL_RGB565;
}

// WebGL2 has no texture swizzles: grey textures are expanded to RGBA on upload
constexpr bool GL_HAS_TEXTURE_SWIZZLE = false;

// Never called: grey textures are RGBA here
static inline void GlSwizzleGrey(bool)
{
}

// WebGL2 has no mirror-once wrap: the nearest it has is mirrored repeat
constexpr GLint GL_WRAP_MIRROR_CLAMP = GL_MIRRORED_REPEAT;
