// The render batch: every shape, sprite and glyph becomes vertices in one dynamic buffer, drawn
// with one GL draw call per run of equal primitive and texture. Also the default shader and
// texture, the matrices, the viewport, the scissor box, clearing and read-back.
//
// Nothing reaches GL until the buffer or the draw-call table fills, a mode changes (camera,
// scissor) or the frame ends. A shape larger than the whole buffer is drawn across flushes.

#include "render/render.h"
#include "render/matrix.h"
#include "render/shaders.h"
#include "base/tracelog.h"
#include "numeric/saturate.h"

#include <epoxy/gl.h>

#include <cstring>
#include <vector>

static constexpr int MAX_VERTICES = 32768;  // 8192 quads' worth
static constexpr int MAX_DRAW_CALLS = 256;

namespace {

struct Vertex {
    float x, y;                 // logical pixels before the model-view
    float u, v;
    Color color;
};

struct DrawCall {
    RenderPrimitive primitive;
    unsigned int texture;
    int first;                  // first vertex in the buffer
    int count;
};

struct Batch {
    bool ready;
    GLuint vao, vbo;
    GLuint vertexShader, fragmentShader, program;
    GLint mvpLocation;
    GLuint colourFragmentShader, colourProgram;     // for draws of the white texture; 0 if none
    GLint colourMvpLocation;
    GLuint whiteTexture;

    std::vector<Vertex> vertices;
    int used;
    DrawCall calls[MAX_DRAW_CALLS];
    int callCount;

    Matrix4 projection;
    Matrix4 modelview;
    int framebufferWidth, framebufferHeight;
    int width, height;          // logical size the projection maps

    int drawCallsThisFrame;
    int drawCallsLastFrame;
};

} // namespace

static Batch BATCH;

// `kind` names the stage in the log: "Vertex" or "Fragment"; a null `kind` logs nothing.
static GLuint CompileShader(GLenum type, const char *source, const char *kind)
{
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (kind == nullptr) {
        if (ok == GL_TRUE) return shader;
        glDeleteShader(shader);
        return 0;
    }
    if (ok != GL_TRUE) {
        char log[1024] = "";
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        TraceLog(LOG_WARNING, "SHADER: [ID %i] Failed to compile %s shader code", shader, kind);
        TraceLog(LOG_WARNING, "SHADER: [ID %i] Compile error: %s", shader, log);
        glDeleteShader(shader);
        return 0;
    }
    TraceLog(LOG_INFO, "SHADER: [ID %i] %s shader compiled successfully", shader, kind);
    return shader;
}

static void LogDeviceInformation(void)
{
    TraceLog(LOG_INFO, "GLAD: OpenGL extensions loaded successfully");
    GLint extensionCount = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &extensionCount);
    TraceLog(LOG_INFO, "GL: Supported extensions count: %i", extensionCount);
    TraceLog(LOG_INFO, "GL: OpenGL device information:");
    TraceLog(LOG_INFO, "    > Vendor:   %s", (const char *)glGetString(GL_VENDOR));
    TraceLog(LOG_INFO, "    > Renderer: %s", (const char *)glGetString(GL_RENDERER));
    TraceLog(LOG_INFO, "    > Version:  %s", (const char *)glGetString(GL_VERSION));
    TraceLog(LOG_INFO, "    > GLSL:     %s", (const char *)glGetString(GL_SHADING_LANGUAGE_VERSION));
    if (epoxy_has_gl_extension("GL_EXT_texture_compression_s3tc")) {
        TraceLog(LOG_INFO, "GL: DXT compressed textures supported");
    }
    if (epoxy_has_gl_extension("GL_ARB_ES3_compatibility")) {
        TraceLog(LOG_INFO, "GL: ETC2/EAC compressed textures supported");
    }
}

// Creates `*program` from the two shaders; false when it fails to link.
static bool LinkProgram(GLuint vertexShader, GLuint fragmentShader, GLuint *program)
{
    *program = glCreateProgram();
    glAttachShader(*program, vertexShader);
    glAttachShader(*program, fragmentShader);
    glLinkProgram(*program);
    GLint ok = GL_FALSE;
    glGetProgramiv(*program, GL_LINK_STATUS, &ok);
    return ok == GL_TRUE;
}

static bool LoadDefaultShader(Batch &b)
{
    b.vertexShader = CompileShader(GL_VERTEX_SHADER, DEFAULT_VERTEX_SHADER, "Vertex");
    b.fragmentShader = CompileShader(GL_FRAGMENT_SHADER, DEFAULT_FRAGMENT_SHADER, "Fragment");
    if (b.vertexShader == 0 || b.fragmentShader == 0) return false;

    if (!LinkProgram(b.vertexShader, b.fragmentShader, &b.program)) {
        TraceLog(LOG_WARNING, "SHADER: [ID %i] Failed to link shader program", b.program);
        return false;
    }
    TraceLog(LOG_INFO, "SHADER: [ID %i] Program shader loaded successfully", b.program);
    b.mvpLocation = glGetUniformLocation(b.program, "mvp");
    glUseProgram(b.program);
    glUniform1i(glGetUniformLocation(b.program, "texture0"), 0);
    TraceLog(LOG_INFO, "SHADER: [ID %i] Default shader loaded successfully", b.program);
    return true;
}

// The program for untextured draws, sharing the default vertex shader. Without it (it failed
// to build) those draws keep the default program.
static void LoadColourShader(Batch &b)
{
    b.colourFragmentShader = CompileShader(GL_FRAGMENT_SHADER, COLOUR_FRAGMENT_SHADER, nullptr);
    if (b.colourFragmentShader == 0) return;
    if (!LinkProgram(b.vertexShader, b.colourFragmentShader, &b.colourProgram)) {
        glDeleteProgram(b.colourProgram);
        glDeleteShader(b.colourFragmentShader);
        b.colourProgram = b.colourFragmentShader = 0;
        return;
    }
    b.colourMvpLocation = glGetUniformLocation(b.colourProgram, "mvp");
}

static void UnloadColourShader(Batch &b)
{
    if (b.colourProgram) glDeleteProgram(b.colourProgram);
    if (b.colourFragmentShader) glDeleteShader(b.colourFragmentShader);
}

static void LoadWhiteTexture(Batch &b)
{
    const unsigned char white[4] = { 255, 255, 255, 255 };
    glGenTextures(1, &b.whiteTexture);
    glBindTexture(GL_TEXTURE_2D, b.whiteTexture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    TraceLog(LOG_INFO, "TEXTURE: [ID %i] Texture loaded successfully (1x1 - 1 mipmaps)", b.whiteTexture);
    TraceLog(LOG_INFO, "TEXTURE: [ID %i] Default texture loaded successfully", b.whiteTexture);
}

static void LoadVertexBuffers(Batch &b)
{
    b.vertices.assign(MAX_VERTICES, Vertex{});
    TraceLog(LOG_INFO, "RLGL: Render batch vertex buffers loaded successfully in RAM (CPU)");

    glGenVertexArrays(1, &b.vao);
    glBindVertexArray(b.vao);
    glGenBuffers(1, &b.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
    glBufferData(GL_ARRAY_BUFFER, MAX_VERTICES*sizeof(Vertex), nullptr, GL_STREAM_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void *)offsetof(Vertex, x));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), (void *)offsetof(Vertex, u));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), (void *)offsetof(Vertex, color));
    glBindVertexArray(0);
    TraceLog(LOG_INFO, "RLGL: Render batch vertex buffers loaded successfully in VRAM (GPU)");
}

static void ResetCalls(Batch &b, RenderPrimitive primitive, unsigned int texture)
{
    b.used = 0;
    b.callCount = 1;
    b.calls[0] = DrawCall{ primitive, texture, 0, 0 };
}

static bool CheckReady(void)
{
    if (BATCH.ready) return true;
    TraceLogOnce("RenderBegin", LOG_WARNING, "RLGL: Nothing is drawn without an open window");
    return false;
}

// The buffer is full in the middle of a shape: draw what is complete and carry the unfinished
// primitive's vertices over into the emptied buffer.
static void FlushKeepingPartialPrimitive(Batch &b)
{
    DrawCall &call = b.calls[b.callCount - 1];
    int perPrimitive = (call.primitive == RENDER_LINES) ? 2 : 3;
    int carry = call.count % perPrimitive;
    Vertex kept[2];
    for (int i = 0; i < carry; i++) kept[i] = b.vertices[b.used - carry + i];
    call.count -= carry;
    b.used -= carry;

    RenderFlush();

    for (int i = 0; i < carry; i++) b.vertices[b.used++] = kept[i];
    b.calls[b.callCount - 1].count += carry;
}

bool RenderInit(int framebufferWidth, int framebufferHeight, int width, int height)
{
    Batch &b = BATCH;
    LogDeviceInformation();
    LoadWhiteTexture(b);
    if (!LoadDefaultShader(b)) return false;
    LoadColourShader(b);
    LoadVertexBuffers(b);

    // 2D state: no depth test, alpha blending, back faces (clockwise on screen) culled
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBlendEquation(GL_FUNC_ADD);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    glEnable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    TraceLog(LOG_INFO, "RLGL: Default OpenGL state initialized successfully");

    b.ready = true;
    b.modelview = MatrixIdentity4();
    b.drawCallsThisFrame = 0;
    b.drawCallsLastFrame = 0;
    ResetCalls(b, RENDER_TRIANGLES, b.whiteTexture);
    RenderSetViewport(framebufferWidth, framebufferHeight, width, height);
    return true;
}

void RenderClose(void)
{
    Batch &b = BATCH;
    if (b.vbo) glDeleteBuffers(1, &b.vbo);
    if (b.vao) glDeleteVertexArrays(1, &b.vao);
    b.vertices.clear();
    b.vertices.shrink_to_fit();
    UnloadColourShader(b);
    if (b.program) {
        glUseProgram(0);
        glDeleteProgram(b.program);
        if (b.vertexShader) glDeleteShader(b.vertexShader);
        if (b.fragmentShader) glDeleteShader(b.fragmentShader);
        TraceLog(LOG_INFO, "SHADER: [ID %i] Default shader unloaded successfully", b.program);
    }
    if (b.whiteTexture) {
        glDeleteTextures(1, &b.whiteTexture);
        TraceLog(LOG_INFO, "TEXTURE: [ID %i] Default texture unloaded successfully", b.whiteTexture);
    }
    b = Batch{};
}

bool RenderIsReady(void)
{
    return BATCH.ready;
}

unsigned int RenderWhiteTextureId(void)
{
    return BATCH.whiteTexture;
}

int RenderGetDrawCallsLastFrame(void)
{
    return BATCH.drawCallsLastFrame;
}

void RenderSetViewport(int framebufferWidth, int framebufferHeight, int width, int height)
{
    Batch &b = BATCH;
    if (!b.ready) return;
    b.framebufferWidth = framebufferWidth;
    b.framebufferHeight = framebufferHeight;
    b.width = width;
    b.height = height;
    glViewport(0, 0, framebufferWidth, framebufferHeight);
    // Top-left origin, one unit per logical pixel
    b.projection = MatrixOrtho4(0.0f, (float)width, (float)height, 0.0f, -1.0f, 1.0f);
}

void RenderSetModelview(const float *matrix)
{
    Batch &b = BATCH;
    if (!b.ready) return;
    RenderFlush();
    if (matrix) memcpy(b.modelview.m, matrix, sizeof b.modelview.m);
    else b.modelview = MatrixIdentity4();
}

void RenderSetScissor(bool enabled, int x, int y, int width, int height)
{
    Batch &b = BATCH;
    if (!b.ready) return;
    RenderFlush();
    if (!enabled) {
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    glEnable(GL_SCISSOR_TEST);
    // A negative size keeps the previous box (GL would reject it)
    if (width < 0 || height < 0) return;
    // Top-left logical pixels to GL's bottom-left framebuffer pixels; a box reaching past the
    // int range stops at its end
    const double sx = (b.width > 0) ? (double)b.framebufferWidth/b.width : 1.0;
    const double sy = (b.height > 0) ? (double)b.framebufferHeight/b.height : 1.0;
    const int64_t bottom = (int64_t)b.height - ((int64_t)y + height);
    glScissor(SaturateToInt(x*sx), SaturateToInt((double)bottom*sy), SaturateToInt(width*sx), SaturateToInt(height*sy));
}

void RenderClear(Color color)
{
    if (!BATCH.ready) return;
    glClearColor(color.r/255.0f, color.g/255.0f, color.b/255.0f, color.a/255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void RenderFlush(void)
{
    Batch &b = BATCH;
    if (!b.ready) return;
    DrawCall &last = b.calls[b.callCount - 1];
    RenderPrimitive primitive = last.primitive;
    unsigned int texture = last.texture;

    if (b.used > 0) {
        glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
        // Orphan the old storage so the driver need not wait for the previous flush's draws
        glBufferData(GL_ARRAY_BUFFER, MAX_VERTICES*sizeof(Vertex), nullptr, GL_STREAM_DRAW);
        glBufferSubData(GL_ARRAY_BUFFER, 0, b.used*sizeof(Vertex), b.vertices.data());

        Matrix4 mvp = MatrixMultiply4(b.projection, b.modelview);
        if (b.colourProgram) {
            glUseProgram(b.colourProgram);
            glUniformMatrix4fv(b.colourMvpLocation, 1, GL_FALSE, mvp.m);
        }
        glUseProgram(b.program);
        glUniformMatrix4fv(b.mvpLocation, 1, GL_FALSE, mvp.m);
        GLuint current = b.program;
        glActiveTexture(GL_TEXTURE0);
        glBindVertexArray(b.vao);
        for (int i = 0; i < b.callCount; i++) {
            const DrawCall &call = b.calls[i];
            if (call.count == 0) continue;
            GLuint program = (b.colourProgram && call.texture == b.whiteTexture) ? b.colourProgram : b.program;
            if (program != current) {
                glUseProgram(program);
                current = program;
            }
            glBindTexture(GL_TEXTURE_2D, call.texture);
            glDrawArrays(call.primitive == RENDER_LINES ? GL_LINES : GL_TRIANGLES, call.first, call.count);
            b.drawCallsThisFrame++;
        }
        glBindVertexArray(0);
    }
    ResetCalls(b, primitive, texture);
}

void RenderEndFrame(void)
{
    Batch &b = BATCH;
    if (!b.ready) return;
    RenderFlush();
    b.drawCallsLastFrame = b.drawCallsThisFrame;
    b.drawCallsThisFrame = 0;
}

void RenderBegin(RenderPrimitive primitive, unsigned int textureId)
{
    Batch &b = BATCH;
    if (!CheckReady()) return;
    if (textureId == 0) textureId = b.whiteTexture;

    DrawCall &current = b.calls[b.callCount - 1];
    if (current.primitive == primitive && current.texture == textureId) return;
    if (current.count == 0) {
        current.primitive = primitive;
        current.texture = textureId;
        current.first = b.used;
        return;
    }
    if (b.callCount == MAX_DRAW_CALLS) {
        RenderFlush();
        b.calls[0].primitive = primitive;
        b.calls[0].texture = textureId;
        return;
    }
    b.calls[b.callCount++] = DrawCall{ primitive, textureId, b.used, 0 };
}

void RenderReserve(int vertexCount)
{
    Batch &b = BATCH;
    if (!b.ready) return;
    if (b.used + vertexCount > MAX_VERTICES) RenderFlush();
}

void RenderVertex(float x, float y, float u, float v, Color color)
{
    Batch &b = BATCH;
    if (!b.ready) return;
    if (b.used == MAX_VERTICES) FlushKeepingPartialPrimitive(b);

    b.vertices[b.used++] = Vertex{ x, y, u, v, color };
    b.calls[b.callCount - 1].count++;
}

std::vector<Color> RenderReadScreenPixels(int width, int height)
{
    std::vector<Color> pixels;
    if (!BATCH.ready) {
        TraceLogOnce("RenderReadScreenPixels", LOG_WARNING, "RLGL: No screen to read without an open window");
        return pixels;
    }
    if (width <= 0 || height <= 0) return pixels;

    std::vector<Color> bottomUp((size_t)width*height);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());

    // GL's rows start at the bottom; ours at the top. Alpha is forced opaque.
    pixels.resize(bottomUp.size());
    for (int y = 0; y < height; y++) {
        const Color *source = &bottomUp[(size_t)(height - 1 - y)*width];
        Color *target = &pixels[(size_t)y*width];
        for (int x = 0; x < width; x++) {
            target[x] = source[x];
            target[x].a = 255;
        }
    }
    return pixels;
}
