// Texture upload and release in OpenGL 3.3: every uncompressed pixel format, DXT1/3/5 where the
// driver has S3TC, all stored mipmap levels. New textures repeat on both axes and sample
// nearest (linear between mipmaps when there are several levels).
//
// The GL work runs on the context thread (an upload waits for its name, the rest is queued);
// the records stay with the caller.
//
// Each texture also records whether every texel it can sample is fully transparent or fully
// opaque (and its filter is nearest, so no sample falls between two texels): the batch draws
// such a texture under an opaque tint without blending, which gives the same pixels cheaper.
//
// A texture name is never handed out twice in a process: when the driver offers a name that
// was used before (deleted names are recycled), that name is kept reserved and another one is
// taken. So an id that a script still holds after unloading can never reach a later texture.

#include "engine.h"
#include "render/render.h"
#include "render/context_thread.h"
#include "base/pixel_format.h"

#include "gl_dialect.h"

#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

struct GlFormat {
    GLint internalFormat = 0;
    GLenum format = 0;
    GLenum type = 0;
    bool compressed = false;
    bool grey = false;          // sample (g, g, g, 1)
    bool greyAlpha = false;     // sample (g, g, g, a)
};

// What the batch needs to know of a texture to draw it without blending.
struct TextureTraits {
    bool clearOrOpaque;         // every texel's alpha is 0 or 1
    bool linear;                // linear filtering or mipmap blending: samples mix texels
};

} // namespace

static std::unordered_map<GLuint, TextureTraits> traits;
static std::unordered_set<GLuint> issuedNames;  // every name given to a texture so far
static std::vector<GLuint> reservedNames;       // recycled names kept out of circulation

static bool HasS3TC()
{
    static const bool has = GlHasExtension("GL_EXT_texture_compression_s3tc");
    return has;
}

// The GL description of a pixel format; false (with the warning) for formats we cannot upload.
static bool DescribeFormat(int pixelFormat, GlFormat &gl)
{
    switch (pixelFormat) {
        case PIXELFORMAT_UNCOMPRESSED_GRAYSCALE:    gl = { GL_R8, GL_RED, GL_UNSIGNED_BYTE }; gl.grey = true; return true;
        case PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA:   gl = { GL_RG8, GL_RG, GL_UNSIGNED_BYTE }; gl.greyAlpha = true; return true;
        case PIXELFORMAT_UNCOMPRESSED_R5G6B5:       gl = { GlRgb565Format(), GL_RGB, GL_UNSIGNED_SHORT_5_6_5 }; return true;
        case PIXELFORMAT_UNCOMPRESSED_R8G8B8:       gl = { GL_RGB8, GL_RGB, GL_UNSIGNED_BYTE }; return true;
        case PIXELFORMAT_UNCOMPRESSED_R5G5B5A1:     gl = { GL_RGB5_A1, GL_RGBA, GL_UNSIGNED_SHORT_5_5_5_1 }; return true;
        case PIXELFORMAT_UNCOMPRESSED_R4G4B4A4:     gl = { GL_RGBA4, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4 }; return true;
        case PIXELFORMAT_UNCOMPRESSED_R8G8B8A8:     gl = { GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE }; return true;
        case PIXELFORMAT_UNCOMPRESSED_R32:          gl = { GL_R32F, GL_RED, GL_FLOAT }; return true;
        case PIXELFORMAT_UNCOMPRESSED_R32G32B32:    gl = { GL_RGB32F, GL_RGB, GL_FLOAT }; return true;
        case PIXELFORMAT_UNCOMPRESSED_R32G32B32A32: gl = { GL_RGBA32F, GL_RGBA, GL_FLOAT }; return true;
        case PIXELFORMAT_COMPRESSED_DXT1_RGB:
        case PIXELFORMAT_COMPRESSED_DXT1_RGBA:
        case PIXELFORMAT_COMPRESSED_DXT3_RGBA:
        case PIXELFORMAT_COMPRESSED_DXT5_RGBA: {
            if (!HasS3TC()) {
                TraceLog(LOG_WARNING, "GL: DXT compressed texture format not supported");
                return false;
            }
            static const GLint DXT_FORMATS[] = { GL_COMPRESSED_RGB_S3TC_DXT1_EXT, GL_COMPRESSED_RGBA_S3TC_DXT1_EXT,
                                         GL_COMPRESSED_RGBA_S3TC_DXT3_EXT, GL_COMPRESSED_RGBA_S3TC_DXT5_EXT };
            gl = { DXT_FORMATS[pixelFormat - PIXELFORMAT_COMPRESSED_DXT1_RGB], 0, 0, true };
            return true;
        }
        case PIXELFORMAT_COMPRESSED_ETC1_RGB:
            TraceLog(LOG_WARNING, "GL: ETC1 compressed texture format not supported");
            return false;
        case PIXELFORMAT_COMPRESSED_ETC2_RGB:
        case PIXELFORMAT_COMPRESSED_ETC2_EAC_RGBA:
            TraceLog(LOG_WARNING, "GL: ETC2 compressed texture format not supported");
            return false;
        case PIXELFORMAT_COMPRESSED_PVRT_RGB:
        case PIXELFORMAT_COMPRESSED_PVRT_RGBA:
            TraceLog(LOG_WARNING, "GL: PVRT compressed texture format not supported");
            return false;
        case PIXELFORMAT_COMPRESSED_ASTC_4x4_RGBA:
        case PIXELFORMAT_COMPRESSED_ASTC_8x8_RGBA:
            TraceLog(LOG_WARNING, "GL: ASTC compressed texture format not supported");
            return false;
        default:
            TraceLog(LOG_WARNING, "TEXTURE: Current format not supported (%i)", pixelFormat);
            return false;
    }
}

// True when the alpha of every texel in `count` pixels of `format` is 0 or 1. Formats without
// alpha are opaque; compressed ones are not inspected and answer false.
static bool TexelsAreClearOrOpaque(const unsigned char *data, size_t count, int format)
{
    switch (format) {
        case PIXELFORMAT_UNCOMPRESSED_GRAYSCALE:
        case PIXELFORMAT_UNCOMPRESSED_R5G6B5:
        case PIXELFORMAT_UNCOMPRESSED_R8G8B8:
        case PIXELFORMAT_UNCOMPRESSED_R5G5B5A1:
        case PIXELFORMAT_UNCOMPRESSED_R32:
        case PIXELFORMAT_UNCOMPRESSED_R32G32B32:
            return true;
        case PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA:
        case PIXELFORMAT_UNCOMPRESSED_R8G8B8A8: {
            const size_t stride = (format == PIXELFORMAT_UNCOMPRESSED_GRAY_ALPHA) ? 2 : 4;
            for (size_t i = stride - 1; i < count*stride; i += stride) {
                if (data[i] != 0 && data[i] != 255) return false;
            }
            return true;
        }
        case PIXELFORMAT_UNCOMPRESSED_R4G4B4A4:
            for (size_t i = 0; i < count; i++) {
                uint16_t texel;
                memcpy(&texel, data + 2*i, sizeof texel);
                if ((texel & 0xF) != 0 && (texel & 0xF) != 0xF) return false;
            }
            return true;
        case PIXELFORMAT_UNCOMPRESSED_R32G32B32A32:
            for (size_t i = 0; i < count; i++) {
                float alpha;
                memcpy(&alpha, data + 16*i + 12, sizeof alpha);
                if (alpha != 0.0f && alpha != 1.0f) return false;
            }
            return true;
        default:
            return false;
    }
}

static GLuint NewTextureName()
{
    for (int attempt = 0; attempt < (1 << 16); attempt++) {
        GLuint name = 0;
        glGenTextures(1, &name);
        if (name == 0) return 0;
        if (issuedNames.insert(name).second) return name;
        reservedNames.push_back(name);
    }
    return 0;
}

namespace {

// Binds `name` for the duration of an edit and puts the previous binding back afterwards,
// so the batch's idea of the bound texture stays true.
struct TextureBinding {
    GLint previous = 0;
    explicit TextureBinding(GLuint name)
    {
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
        glBindTexture(GL_TEXTURE_2D, name);
    }
    ~TextureBinding() { glBindTexture(GL_TEXTURE_2D, (GLuint)previous); }
};

} // namespace

// Grey pixels (one byte, or grey and alpha) as RGBA8, every mipmap level, for a GL without
// texture swizzles
static std::vector<unsigned char> GreyAsRgba(const void *data, int width, int height, int mipmaps, bool withAlpha)
{
    std::vector<unsigned char> rgba;
    const unsigned char *grey = (const unsigned char *)data;
    for (int i = 0, w = width, h = height; i < mipmaps; i++, w = w > 1 ? w/2 : 1, h = h > 1 ? h/2 : 1) {
        for (size_t texel = 0; texel < (size_t)w*h; texel++) {
            const unsigned char g = *grey++;
            const unsigned char a = withAlpha ? *grey++ : 255;
            rgba.insert(rgba.end(), { g, g, g, a });
        }
    }
    return rgba;
}

// When the GL cannot swizzle, a grey format is uploaded as RGBA8 from `expanded`, which then
// holds the converted pixels; answers the data and format to upload
static const void *UploadablePixels(const void *data, int width, int height, int mipmaps, int &format, GlFormat &gl,
                                    std::vector<unsigned char> &expanded)
{
    if (GL_HAS_TEXTURE_SWIZZLE || !(gl.grey || gl.greyAlpha)) return data;
    expanded = GreyAsRgba(data, width, height, mipmaps, gl.greyAlpha);
    format = PIXELFORMAT_UNCOMPRESSED_R8G8B8A8;
    DescribeFormat(format, gl);
    return expanded.data();
}

// Uploads on the context thread (the caller waits for it); answers the new texture's name or 0,
// and whether all its texels are fully transparent or fully opaque.
static GLuint UploadTexture(const void *data, int width, int height, int format, int mipmaps, const GlFormat &gl,
                            bool &clearOrOpaque)
{
    while (glGetError() != GL_NO_ERROR) {}     // errors of earlier calls are not ours

    const GLuint id = NewTextureName();
    if (id == 0) {
        TraceLog(LOG_WARNING, "TEXTURE: Failed to load texture");
        return 0;
    }
    {
        TextureBinding binding(id);
        GLint previousAlignment = 4;
        glGetIntegerv(GL_UNPACK_ALIGNMENT, &previousAlignment);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);

        const unsigned char *level = (const unsigned char *)data;
        int w = width, h = height;
        clearOrOpaque = true;
        for (int i = 0; i < mipmaps; i++) {
            const size_t size = GetPixelDataSize(w, h, format);
            clearOrOpaque = clearOrOpaque && TexelsAreClearOrOpaque(level, (size_t)w*h, format);
            if (gl.compressed)
                glCompressedTexImage2D(GL_TEXTURE_2D, i, (GLenum)gl.internalFormat, w, h, 0, (GLsizei)size, level);
            else
                glTexImage2D(GL_TEXTURE_2D, i, gl.internalFormat, w, h, 0, gl.format, gl.type, level);
            level += size;
            w = w > 1 ? w/2 : 1;
            h = h > 1 ? h/2 : 1;
        }
        glPixelStorei(GL_UNPACK_ALIGNMENT, previousAlignment);

        if (gl.grey || gl.greyAlpha) GlSwizzleGrey(gl.greyAlpha);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, mipmaps - 1);
        if (mipmaps > 1) {
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        } else {
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        }
    }
    if (glGetError() != GL_NO_ERROR) {
        glDeleteTextures(1, &id);
        TraceLog(LOG_WARNING, "TEXTURE: Failed to load texture");
        return 0;
    }
    TraceLog(LOG_INFO, "TEXTURE: [ID %i] Texture loaded successfully (%ix%i - %i mipmaps)", id, width, height, mipmaps);
    return id;
}

unsigned int RenderLoadTexture(const void *data, int width, int height, int format, int mipmaps)
{
    if (data == nullptr || width <= 0 || height <= 0) return 0;
    if (!RenderIsReady()) {
        TraceLog(LOG_WARNING, "TEXTURE: Failed to load texture: no window is open");
        return 0;
    }
    if (mipmaps < 1) mipmaps = 1;
    GLuint id = 0;
    bool clearOrOpaque = false;
    ContextRun([&] {
        GlFormat gl;     // asks the context for its extensions
        if (!DescribeFormat(format, gl)) return;
        std::vector<unsigned char> expanded;
        int uploaded = format;
        const void *pixels = UploadablePixels(data, width, height, mipmaps, uploaded, gl, expanded);
        id = UploadTexture(pixels, width, height, uploaded, mipmaps, gl, clearOrOpaque);
    });
    if (id != 0) traits[id] = TextureTraits{ clearOrOpaque, mipmaps > 1 };
    return id;
}

void RenderUnloadTexture(unsigned int id)
{
    if (id == 0 || !RenderIsReady()) return;
    ContextPost([id] { glDeleteTextures(1, &id); });
    traits.erase(id);
    TraceLog(LOG_INFO, "TEXTURE: [ID %i] Unloaded texture data from VRAM (GPU)", id);
}

void RenderSetTextureFilterLinear(unsigned int id, bool linear)
{
    if (id == 0 || !RenderIsReady()) return;
    ContextPost([id, linear] {
        GLint levels = 0;
        TextureBinding binding(id);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, &levels);
        if (levels > 0) {
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, linear ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST);
        } else {
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, linear ? GL_LINEAR : GL_NEAREST);
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    });
    auto found = traits.find(id);
    if (found != traits.end()) found->second.linear = linear;
}

bool RenderTextureSamplesClearOrOpaque(unsigned int id)
{
    auto found = traits.find(id);
    return found != traits.end() && found->second.clearOrOpaque && !found->second.linear;
}

// Answered from the textures loaded here, so asking never waits for the context thread
bool RenderIsTexture(unsigned int id)
{
    return id != 0 && RenderIsReady() && (id == RenderWhiteTextureId() || traits.count(id) != 0);
}

void RenderForgetTextures(void)
{
    traits.clear();
}

//----------------------------------------------------------------------------------
// Sampling, updates, mipmaps and render targets
//----------------------------------------------------------------------------------

void RenderSetTextureFilter(unsigned int id, int filter)
{
    if (id == 0 || !RenderIsReady() || filter < TEXTURE_FILTER_POINT || filter > TEXTURE_FILTER_ANISOTROPIC_16X) return;
    const bool linear = filter != TEXTURE_FILTER_POINT;
    ContextPost([id, filter, linear] {
        TextureBinding binding(id);
        GLint levels = 0;
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, &levels);
        GLint minFilter = linear ? GL_LINEAR : GL_NEAREST;
        if (levels > 0) minFilter = !linear ? GL_NEAREST_MIPMAP_NEAREST
                                  : filter == TEXTURE_FILTER_BILINEAR ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
        if (filter >= TEXTURE_FILTER_ANISOTROPIC_4X && GlHasExtension("GL_EXT_texture_filter_anisotropic")) {
            static const float LEVELS[] = { 4.0f, 8.0f, 16.0f };
            GLfloat most = 1.0f;
            glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &most);
            const float wanted = LEVELS[filter - TEXTURE_FILTER_ANISOTROPIC_4X];
            glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, wanted < most ? wanted : most);
        }
    });
    auto found = traits.find(id);
    if (found != traits.end()) found->second.linear = linear;
}

void RenderSetTextureWrap(unsigned int id, int wrap)
{
    static const GLint MODES[] = { GL_REPEAT, GL_CLAMP_TO_EDGE, GL_MIRRORED_REPEAT, GL_WRAP_MIRROR_CLAMP };
    if (id == 0 || !RenderIsReady() || wrap < TEXTURE_WRAP_REPEAT || wrap > TEXTURE_WRAP_MIRROR_CLAMP) return;
    const GLint mode = MODES[wrap];
    ContextPost([id, mode] {
        TextureBinding binding(id);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, mode);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, mode);
    });
}

void RenderUpdateTexture(unsigned int id, int width, int height, int format, const void *pixels)
{
    GlFormat gl;
    if (id == 0 || !RenderIsReady() || pixels == nullptr || width <= 0 || height <= 0) return;
    bool described = false;
    ContextRun([&] {
        described = DescribeFormat(format, gl) && !gl.compressed;
        if (!described) return;
        std::vector<unsigned char> expanded;
        int uploaded = format;
        const void *data = UploadablePixels(pixels, width, height, 1, uploaded, gl, expanded);
        TextureBinding binding(id);
        GLint previousAlignment = 4;
        glGetIntegerv(GL_UNPACK_ALIGNMENT, &previousAlignment);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, gl.format, gl.type, data);
        glPixelStorei(GL_UNPACK_ALIGNMENT, previousAlignment);
    });
    if (!described) {
        TraceLog(LOG_WARNING, "TEXTURE: [ID %i] Failed to update texture", id);
        return;
    }
    auto found = traits.find(id);
    if (found != traits.end())
        found->second.clearOrOpaque = TexelsAreClearOrOpaque((const unsigned char *)pixels, (size_t)width*height, format);
}

int RenderGenTextureMipmaps(unsigned int id, int width, int height)
{
    if (id == 0 || !RenderIsReady() || width <= 0 || height <= 0) return 1;
    int levels = 1;
    for (int side = width > height ? width : height; side > 1; side /= 2) levels++;
    ContextRun([&] {
        TextureBinding binding(id);
        glGenerateMipmap(GL_TEXTURE_2D);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    });
    auto found = traits.find(id);
    if (found != traits.end()) found->second.linear = true;
    TraceLog(LOG_INFO, "TEXTURE: [ID %i] Mipmaps generated automatically, total: %i", id, levels);
    return levels;
}

bool RenderLoadTarget(int width, int height, unsigned int *framebuffer, unsigned int *texture)
{
    *framebuffer = 0;
    *texture = 0;
    if (!RenderIsReady() || width <= 0 || height <= 0) return false;
    GLuint fbo = 0, id = 0;
    ContextRun([&] {
        while (glGetError() != GL_NO_ERROR) {}
        id = NewTextureName();
        if (id == 0) return;
        {
            TextureBinding binding(id);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        }
        GLint previous = 0;
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
        glGenFramebuffers(1, &fbo);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id, 0);
        const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        if (complete) {
            // A new target starts transparent black, as the library's does
            glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, (GLuint)previous);
        if (!complete || glGetError() != GL_NO_ERROR) {
            glDeleteFramebuffers(1, &fbo);
            glDeleteTextures(1, &id);
            fbo = id = 0;
        }
    });
    if (fbo == 0) {
        TraceLog(LOG_WARNING, "FBO: Framebuffer object can not be created");
        return false;
    }
    traits[id] = TextureTraits{ false, false };
    TraceLog(LOG_INFO, "TEXTURE: [ID %i] Texture loaded successfully (%ix%i - 1 mipmaps)", id, width, height);
    TraceLog(LOG_INFO, "FBO: [ID %i] Framebuffer object created successfully", fbo);
    *framebuffer = fbo;
    *texture = id;
    return true;
}

void RenderUnloadTarget(unsigned int framebuffer, unsigned int texture)
{
    if (!RenderIsReady()) return;
    ContextPost([framebuffer, texture] {
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteTextures(1, &texture);
    });
    traits.erase(texture);
    TraceLog(LOG_INFO, "FBO: [ID %i] Unloaded framebuffer object successfully", framebuffer);
}
