// The render batch: every shape, sprite and glyph becomes vertices in one dynamic buffer, drawn
// with one draw call per run of equal primitive and texture (a long one reaches GL in parts).
// Also the default shader and texture, the matrices, the viewport, the scissor box, clearing,
// presenting and read-back.
//
// Nothing reaches GL until the buffer or the draw-call table fills, a mode changes (camera,
// scissor, render target, blend mode) or the frame ends. A shape larger than the whole buffer is drawn across flushes.
//
// Once the window's context has moved to the context thread (render/context_thread.h), a flush
// hands its filled vertex buffer to that thread and goes on with another one: the script builds
// the next buffers, and the next frame, while the last ones are drawn. One frame at most waits
// to be shown. The batch and the draw-call decisions stay on the caller's thread; the jobs carry
// what they need, and only they touch GL (and the GL state mirrored in `GlSide`).
//
// Blending is the renderer's one cost per pixel that a draw can often do without: where every
// vertex of a draw call is opaque and every sample of its texture is fully transparent or fully
// opaque, blending would only copy or keep pixels, so the call is drawn with blending off (the
// transparent samples discarded). The pixels are the same; llvmpipe fills them a fifth faster.

#include "render/render.h"
#include "render/context_thread.h"
#include "render/matrix.h"
#include "render/program_cache.h"
#include "render/shaders.h"
#include "base/tracelog.h"
#include "numeric/saturate.h"

#include "gl_dialect.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

static constexpr int MAX_VERTICES = 32768;  // 8192 quads' worth
static constexpr int MAX_DRAW_CALLS = 256;
// Vertex buffers that may be filled or waiting to be drawn at once: enough for a frame of a
// dozen full flushes to be built while the one before is drawn. Made only when needed.
static constexpr size_t MAX_VERTEX_SLOTS = 16;
// The longest triangle list handed to GL at once. llvmpipe passes a draw on to its set-up in runs
// of at most 4,095 vertices, and sets a quad's two triangles up and bins them as one rectangle
// only in a run whose length is a multiple of six: so a longer draw goes to GL as runs of 682
// whole quads. The pixels are the same either way; 1,000 sprites draw about 30 % faster.
static constexpr int MAX_TRIANGLE_RUN = 4092;
static_assert(MAX_TRIANGLE_RUN % 6 == 0 && MAX_TRIANGLE_RUN < 4096, "runs of whole quads within llvmpipe's limit");

namespace {

using Vertex = RenderVertexData;

struct DrawCall {
    RenderPrimitive primitive;
    unsigned int texture;
    int first;                  // first vertex in the buffer
    int count;
    bool translucent;           // some vertex has an alpha below 255
};

// The programs a draw call can use; all share the default vertex shader.
enum ProgramKind {
    PROGRAM_TEXTURED,           // the default: texture times colour, blended
    PROGRAM_COLOUR,             // draws of the white texture: the colour alone
    PROGRAM_CUTOUT,             // unblended draws of clear-or-opaque textures
    PROGRAM_COUNT
};

// A draw call as the context thread issues it, its program and blending decided
struct GlDraw {
    GLenum mode;
    GLuint texture;
    int first;
    int count;
    ProgramKind program;
    bool blend;
};

// A vertex buffer in RAM with what its flush draws: filled by the batch, then read by the flush
// job of `ticket`. The storage is kept from flush to flush.
struct VertexSlot {
    std::unique_ptr<Vertex[]> vertices;     // MAX_VERTICES, left uninitialised: pages the batch
                                            // never fills never become resident
    int used = 0;
    std::vector<GlDraw> draws;
    Matrix4 mvp;
    uint64_t ticket = 0;
};

struct Program {
    GLuint fragmentShader;
    GLuint program;
    GLint mvpLocation;
};

struct Batch {
    bool ready;
    GLuint vao, vbo;
    GLuint vertexShader;
    Program programs[PROGRAM_COUNT];    // 0 for a program that failed to build (never the default)
    GLuint whiteTexture;

    std::vector<std::unique_ptr<VertexSlot>> slots;
    size_t slot;                // the one being filled
    Vertex *vertices;           // its storage, filled up to RENDER_VERTEX_CURSOR.next
    DrawCall calls[MAX_DRAW_CALLS];
    int callCount;              // the last call is open: its count and translucency are
                                // brought up to date from the cursor (CloseUpOpenCall)

    Matrix4 projection;
    Matrix4 modelview;
    int framebufferWidth, framebufferHeight;
    int width, height;          // logical size the projection maps
    int screen[4];              // the window's framebuffer and logical sizes, while a target is bound
    unsigned int target;        // the framebuffer drawn into; 0: the window
    int blendMode;              // BlendMode
    bool scissor;               // the scissor test is on, with `scissorBox` (GL's framebuffer pixels)
    int scissorBox[4];

    int drawCallsThisFrame;
    int drawCallsLastFrame;
    uint64_t shownTicket;       // the present job of the last frame
};

// GL state the batch mirrors to skip redundant calls; only jobs on the context thread use it.
struct GlSide {
    bool blending;              // GL_BLEND as last set
};

} // namespace

static Batch BATCH;
static GlSide GL_SIDE;
RenderVertexCursor RENDER_VERTEX_CURSOR = { nullptr, nullptr, 255 };

// Vertices in the buffer being filled
static int Used(const Batch &b)
{
    return (int)(RENDER_VERTEX_CURSOR.next - b.vertices);
}

// Fills `storage` from its start
static void StartVertexBuffer(Batch &b, Vertex *storage)
{
    b.vertices = storage;
    RENDER_VERTEX_CURSOR = RenderVertexCursor{ storage, storage + MAX_VERTICES, 255 };
}

// Brings the open call's count and translucency up to what RenderVertex has written
static void CloseUpOpenCall(Batch &b)
{
    RenderVertexCursor &cursor = RENDER_VERTEX_CURSOR;
    DrawCall &open = b.calls[b.callCount - 1];
    open.count = Used(b) - open.first;
    open.translucent = open.translucent || cursor.alphas != 255;
    cursor.alphas = 255;
}

// A shader object holding `source`; it is compiled only when a program is linked from it
static GLuint NewShader(GLenum type, const char *source)
{
    GLuint shader = glCreateShader(type);
    glShaderSource(shader, 1, &source, nullptr);
    return shader;
}

// `kind` names the stage in the log: "Vertex" or "Fragment"; a null `kind` logs nothing.
static bool CompileShader(GLuint shader, const char *kind)
{
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (kind == nullptr) return ok == GL_TRUE;
    if (ok != GL_TRUE) {
        char log[1024] = "";
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        TraceLog(LOG_WARNING, "SHADER: [ID %i] Failed to compile %s shader code", shader, kind);
        TraceLog(LOG_WARNING, "SHADER: [ID %i] Compile error: %s", shader, log);
        return false;
    }
    TraceLog(LOG_INFO, "SHADER: [ID %i] %s shader compiled successfully", shader, kind);
    return true;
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
    if (GlHasExtension("GL_EXT_texture_compression_s3tc")) {
        TraceLog(LOG_INFO, "GL: DXT compressed textures supported");
    }
    if (GlHasExtension("GL_ARB_ES3_compatibility")) {
        TraceLog(LOG_INFO, "GL: ETC2/EAC compressed textures supported");
    }
}

// Links `program` from the two compiled shaders; false when it fails to link.
static bool LinkProgram(GLuint program, GLuint vertexShader, GLuint fragmentShader)
{
    glAttachShader(program, vertexShader);
    glAttachShader(program, fragmentShader);
    glLinkProgram(program);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    return ok == GL_TRUE;
}

// The programs of one RenderInit, taken from the program cache while it has them. Shader and
// program objects are made in the same order either way, so their ids (and the log) are too.
struct ProgramBuild {
    const ProgramCache &cache;
    bool allFromCache;
    bool vertexCompiled;
};

// Program `kind`, of the default vertex shader and `fragmentSource`: its kept binary, else
// compiled and linked. Only the default program (`logged`) says so in the log.
static bool BuildProgram(Batch &b, ProgramBuild &build, ProgramKind kind, const char *fragmentSource, bool logged)
{
    Program &built = b.programs[kind];
    built.fragmentShader = NewShader(GL_FRAGMENT_SHADER, fragmentSource);
    built.program = glCreateProgram();
    if (build.cache.Load(kind, built.program)) {
        if (logged) {
            // The kept binary is what these very sources compiled to: the log reads as for a compile
            TraceLog(LOG_INFO, "SHADER: [ID %i] Vertex shader compiled successfully", b.vertexShader);
            TraceLog(LOG_INFO, "SHADER: [ID %i] Fragment shader compiled successfully", built.fragmentShader);
        }
    } else {
        build.allFromCache = false;
        if (!build.vertexCompiled) build.vertexCompiled = CompileShader(b.vertexShader, logged ? "Vertex" : nullptr);
        const bool fragmentCompiled = CompileShader(built.fragmentShader, logged ? "Fragment" : nullptr);
        if (!build.vertexCompiled || !fragmentCompiled) return false;
        if (!LinkProgram(built.program, b.vertexShader, built.fragmentShader)) {
            if (logged) TraceLog(LOG_WARNING, "SHADER: [ID %i] Failed to link shader program", built.program);
            return false;
        }
    }
    built.mvpLocation = glGetUniformLocation(built.program, "mvp");
    glUseProgram(built.program);
    glUniform1i(glGetUniformLocation(built.program, "texture0"), 0);
    return true;
}

// The default program, logged as it is built; without it nothing can be drawn
static bool LoadDefaultShader(Batch &b, ProgramBuild &build)
{
    b.vertexShader = NewShader(GL_VERTEX_SHADER, DEFAULT_VERTEX_SHADER);
    if (!BuildProgram(b, build, PROGRAM_TEXTURED, DEFAULT_FRAGMENT_SHADER, true)) return false;
    const GLuint program = b.programs[PROGRAM_TEXTURED].program;
    TraceLog(LOG_INFO, "SHADER: [ID %i] Program shader loaded successfully", program);
    TraceLog(LOG_INFO, "SHADER: [ID %i] Default shader loaded successfully", program);
    return true;
}

// A program of the default vertex shader and `fragmentSource`, built silently. Without it (it
// failed to build) the draws it would take keep the default program, blended.
static void LoadExtraProgram(Batch &b, ProgramBuild &build, ProgramKind kind, const char *fragmentSource)
{
    if (BuildProgram(b, build, kind, fragmentSource, false)) return;
    Program &extra = b.programs[kind];
    glDeleteProgram(extra.program);
    glDeleteShader(extra.fragmentShader);
    extra = Program{};
}

// Every program, from the cache where it has them, kept for the next run when one was compiled
static bool LoadPrograms(Batch &b)
{
    const ProgramCache cache({ DEFAULT_VERTEX_SHADER, DEFAULT_FRAGMENT_SHADER, COLOUR_FRAGMENT_SHADER,
                               CUTOUT_FRAGMENT_SHADER });
    ProgramBuild build{ cache, true, false };
    if (!LoadDefaultShader(b, build)) return false;
    LoadExtraProgram(b, build, PROGRAM_COLOUR, COLOUR_FRAGMENT_SHADER);
    LoadExtraProgram(b, build, PROGRAM_CUTOUT, CUTOUT_FRAGMENT_SHADER);
    if (build.allFromCache) return true;

    std::vector<GLuint> linked;
    for (const Program &program : b.programs) {
        if (program.program == 0) return true;      // one failed to build: nothing worth keeping
        linked.push_back(program.program);
    }
    cache.Store(linked);
    return true;
}

static void UnloadExtraPrograms(Batch &b)
{
    for (int kind = PROGRAM_TEXTURED + 1; kind < PROGRAM_COUNT; kind++) {
        const Program &extra = b.programs[kind];
        if (extra.program) glDeleteProgram(extra.program);
        if (extra.fragmentShader) glDeleteShader(extra.fragmentShader);
    }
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

static std::unique_ptr<VertexSlot> NewVertexSlot(void)
{
    std::unique_ptr<VertexSlot> slot(new VertexSlot);
    slot->vertices.reset(new Vertex[MAX_VERTICES]);
    return slot;
}

// Moves on to a vertex buffer that no flush job still reads: the oldest one once its job has
// run, or a new one while the oldest is still waiting and fewer than the limit exist.
static void NextVertexSlot(Batch &b)
{
    size_t next = (b.slot + 1) % b.slots.size();
    if (b.slots.size() < MAX_VERTEX_SLOTS && !ContextDone(b.slots[next]->ticket)) {
        next = b.slot + 1;
        b.slots.insert(b.slots.begin() + (ptrdiff_t)next, NewVertexSlot());
    } else {
        ContextWait(b.slots[next]->ticket);
    }
    b.slot = next;
    StartVertexBuffer(b, b.slots[next]->vertices.get());
}

static void LoadVertexBuffers(Batch &b)
{
    b.slots.clear();
    b.slots.push_back(NewVertexSlot());
    b.slot = 0;
    StartVertexBuffer(b, b.slots[0]->vertices.get());
    TraceLog(LOG_INFO, "RLGL: Render batch vertex buffers loaded successfully in RAM (CPU)");

    glGenVertexArrays(1, &b.vao);
    glBindVertexArray(b.vao);
    glGenBuffers(1, &b.vbo);
    glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
    // No storage yet: every flush gives the buffer storage of the size it uses (llvmpipe clears
    // new storage, so a full-size buffer made here would be 640 KB written for nothing)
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
    StartVertexBuffer(b, b.vertices);
    b.callCount = 1;
    b.calls[0] = DrawCall{ primitive, texture, 0, 0, false };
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
    RenderVertexCursor &cursor = RENDER_VERTEX_CURSOR;
    CloseUpOpenCall(b);
    const DrawCall &call = b.calls[b.callCount - 1];
    int perPrimitive = (call.primitive == RENDER_LINES) ? 2 : 3;
    int carry = call.count % perPrimitive;
    Vertex kept[2];
    for (int i = 0; i < carry; i++) kept[i] = cursor.next[i - carry];
    cursor.next -= carry;

    RenderFlush();

    for (int i = 0; i < carry; i++) {
        *cursor.next++ = kept[i];
        cursor.alphas &= kept[i].color.a;
    }
}

bool RenderInit(int framebufferWidth, int framebufferHeight, int width, int height)
{
    Batch &b = BATCH;
    LogDeviceInformation();
    LoadWhiteTexture(b);
    if (!LoadPrograms(b)) return false;
    LoadVertexBuffers(b);

    // 2D state: no depth test, alpha blending, back faces (clockwise on screen) culled
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    GL_SIDE.blending = true;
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
    b.scissor = false;
    b.drawCallsThisFrame = 0;
    b.drawCallsLastFrame = 0;
    ResetCalls(b, RENDER_TRIANGLES, b.whiteTexture);
    RenderSetViewport(framebufferWidth, framebufferHeight, width, height);
    return true;
}

// The context goes to its own thread; without a window (RenderInit not run) nothing moves.
bool RenderMoveToContextThread(void (*release)(void), bool (*acquire)(void))
{
    if (!BATCH.ready) return false;
    return ContextThreadStart(release, acquire);
}

void RenderTakeContextBack(void)
{
    ContextThreadStop();
}

void RenderClose(void)
{
    Batch &b = BATCH;
    ContextThreadStop();
    if (b.vbo) glDeleteBuffers(1, &b.vbo);
    if (b.vao) glDeleteVertexArrays(1, &b.vao);
    UnloadExtraPrograms(b);
    const Program &textured = b.programs[PROGRAM_TEXTURED];
    if (textured.program) {
        glUseProgram(0);
        glDeleteProgram(textured.program);
        if (b.vertexShader) glDeleteShader(b.vertexShader);
        if (textured.fragmentShader) glDeleteShader(textured.fragmentShader);
        TraceLog(LOG_INFO, "SHADER: [ID %i] Default shader unloaded successfully", textured.program);
    }
    if (b.whiteTexture) {
        glDeleteTextures(1, &b.whiteTexture);
        TraceLog(LOG_INFO, "TEXTURE: [ID %i] Default texture unloaded successfully", b.whiteTexture);
    }
    RenderForgetTextures();
    b = Batch{};
    RENDER_VERTEX_CURSOR = RenderVertexCursor{ nullptr, nullptr, 255 };   // vertices are dropped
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

// Maps `width` x `height` logical pixels, origin top-left, onto the bound framebuffer
static void ApplyViewport(Batch &b, int framebufferWidth, int framebufferHeight, int width, int height)
{
    b.framebufferWidth = framebufferWidth;
    b.framebufferHeight = framebufferHeight;
    b.width = width;
    b.height = height;
    ContextPost([=] { glViewport(0, 0, framebufferWidth, framebufferHeight); });
    // Top-left origin, one unit per logical pixel
    b.projection = MatrixOrtho4(0.0f, (float)width, (float)height, 0.0f, -1.0f, 1.0f);
}

void RenderSetViewport(int framebufferWidth, int framebufferHeight, int width, int height)
{
    Batch &b = BATCH;
    if (!b.ready) return;
    const int screen[4] = { framebufferWidth, framebufferHeight, width, height };
    memcpy(b.screen, screen, sizeof screen);
    if (b.target == 0) ApplyViewport(b, framebufferWidth, framebufferHeight, width, height);
}

void RenderBeginTarget(unsigned int framebuffer, int width, int height)
{
    Batch &b = BATCH;
    if (!b.ready || framebuffer == 0) return;
    RenderFlush();
    b.target = framebuffer;
    b.modelview = MatrixIdentity4();
    ContextPost([framebuffer] { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer); });
    ApplyViewport(b, width, height, width, height);
}

void RenderEndTarget(void)
{
    Batch &b = BATCH;
    if (!b.ready || b.target == 0) return;
    RenderFlush();
    b.target = 0;
    b.modelview = MatrixIdentity4();
    ContextPost([] { glBindFramebuffer(GL_FRAMEBUFFER, 0); });
    ApplyViewport(b, b.screen[0], b.screen[1], b.screen[2], b.screen[3]);
}

// The GL blend state of each BlendMode: source factor, destination factor, equation
static void ApplyBlendMode(int mode)
{
    switch (mode) {
        case BLEND_ADDITIVE:        glBlendFunc(GL_SRC_ALPHA, GL_ONE); glBlendEquation(GL_FUNC_ADD); break;
        case BLEND_MULTIPLIED:      glBlendFunc(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA); glBlendEquation(GL_FUNC_ADD); break;
        case BLEND_ADD_COLORS:      glBlendFunc(GL_ONE, GL_ONE); glBlendEquation(GL_FUNC_ADD); break;
        case BLEND_SUBTRACT_COLORS: glBlendFunc(GL_ONE, GL_ONE); glBlendEquation(GL_FUNC_SUBTRACT); break;
        default:                    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA); glBlendEquation(GL_FUNC_ADD); break;
    }
}

void RenderSetBlendMode(int mode)
{
    Batch &b = BATCH;
    if (!b.ready || mode < BLEND_ALPHA || mode > BLEND_SUBTRACT_COLORS || mode == b.blendMode) return;
    RenderFlush();
    b.blendMode = mode;
    ContextPost([mode] { ApplyBlendMode(mode); });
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
    b.scissor = enabled;
    if (!enabled) {
        ContextPost([] { glDisable(GL_SCISSOR_TEST); });
        return;
    }
    // A negative size keeps the previous box (GL would reject it)
    if (width < 0 || height < 0) {
        ContextPost([] { glEnable(GL_SCISSOR_TEST); });
        return;
    }
    // Top-left logical pixels to GL's bottom-left framebuffer pixels; a box reaching past the
    // int range stops at its end
    const double sx = (b.width > 0) ? (double)b.framebufferWidth/b.width : 1.0;
    const double sy = (b.height > 0) ? (double)b.framebufferHeight/b.height : 1.0;
    const int64_t bottom = (int64_t)b.height - ((int64_t)y + height);
    const int box[4] = { SaturateToInt(x*sx), SaturateToInt((double)bottom*sy), SaturateToInt(width*sx),
                         SaturateToInt(height*sy) };
    memcpy(b.scissorBox, box, sizeof box);
    ContextPost([=] {
        glEnable(GL_SCISSOR_TEST);
        glScissor(box[0], box[1], box[2], box[3]);
    });
}

void RenderOverFrame(void (*draw)(void *data), void *data)
{
    Batch &b = BATCH;
    if (!b.ready || b.target != 0) return;
    RenderFlush();
    const Matrix4 modelview = b.modelview;
    const int blendMode = b.blendMode;
    const bool scissor = b.scissor;
    b.modelview = MatrixIdentity4();
    if (scissor) ContextPost([] { glDisable(GL_SCISSOR_TEST); });
    RenderSetBlendMode(BLEND_ALPHA);

    draw(data);

    RenderFlush();
    RenderSetBlendMode(blendMode);
    if (scissor) {
        int box[4];
        memcpy(box, b.scissorBox, sizeof box);
        ContextPost([=] {
            glEnable(GL_SCISSOR_TEST);
            glScissor(box[0], box[1], box[2], box[3]);
        });
    }
    b.modelview = modelview;
}

void RenderClear(Color color)
{
    if (!BATCH.ready) return;
    ContextPost([=] {
        glClearColor(color.r/255.0f, color.g/255.0f, color.b/255.0f, color.a/255.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    });
}

// The program for a draw call: the colour program for the white texture, the cut-out program
// for an opaque call on a clear-or-opaque texture, otherwise the default.
static ProgramKind ChooseProgram(const Batch &b, const DrawCall &call)
{
    if (call.texture == b.whiteTexture && b.programs[PROGRAM_COLOUR].program) return PROGRAM_COLOUR;
    if (b.blendMode == BLEND_ALPHA && !call.translucent && b.programs[PROGRAM_CUTOUT].program && RenderTextureSamplesClearOrOpaque(call.texture))
        return PROGRAM_CUTOUT;
    return PROGRAM_TEXTURED;
}

// Draws what `slot` holds (on the context thread)
static void DrawVertexSlot(const Batch &b, const VertexSlot &slot)
{
    GlSide &gl = GL_SIDE;
    glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
    // New storage of the size used, so the driver need not wait for the previous flush's draws
    glBufferData(GL_ARRAY_BUFFER, slot.used*sizeof(Vertex), slot.vertices.get(), GL_STREAM_DRAW);

    bool mvpSet[PROGRAM_COUNT] = {};
    int current = -1;
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(b.vao);
    for (const GlDraw &draw : slot.draws) {
        if (draw.program != current) {
            const Program &program = b.programs[draw.program];
            glUseProgram(program.program);
            if (!mvpSet[draw.program]) glUniformMatrix4fv(program.mvpLocation, 1, GL_FALSE, slot.mvp.m);
            mvpSet[draw.program] = true;
            current = draw.program;
        }
        if (draw.blend != gl.blending) {
            if (draw.blend) glEnable(GL_BLEND);
            else glDisable(GL_BLEND);
            gl.blending = draw.blend;
        }
        glBindTexture(GL_TEXTURE_2D, draw.texture);
        const int run = (draw.mode == GL_TRIANGLES) ? MAX_TRIANGLE_RUN : draw.count;
        for (int first = draw.first, end = draw.first + draw.count; first < end; first += run)
            glDrawArrays(draw.mode, first, std::min(run, end - first));
    }
    glBindVertexArray(0);
}

void RenderFlush(void)
{
    Batch &b = BATCH;
    if (!b.ready) return;
    CloseUpOpenCall(b);
    DrawCall &last = b.calls[b.callCount - 1];
    RenderPrimitive primitive = last.primitive;
    unsigned int texture = last.texture;

    const int used = Used(b);
    if (used > 0) {
        VertexSlot *slot = b.slots[b.slot].get();
        std::vector<GlDraw> &draws = slot->draws;
        draws.clear();
        for (int i = 0; i < b.callCount; i++) {
            const DrawCall &call = b.calls[i];
            if (call.count == 0) continue;
            const ProgramKind kind = ChooseProgram(b, call);
            // Alpha 1 blends to the source and alpha 0 to the destination: only other alphas
            // need blending
            // under alpha blending: the other modes change even what opaque pixels give
            const bool blend = (kind == PROGRAM_TEXTURED) || call.translucent || b.blendMode != BLEND_ALPHA;
            draws.push_back(GlDraw{ call.primitive == RENDER_LINES ? (GLenum)GL_LINES : (GLenum)GL_TRIANGLES,
                                    call.texture, call.first, call.count, kind, blend });
        }
        b.drawCallsThisFrame += (int)draws.size();

        slot->used = used;
        slot->mvp = MatrixMultiply4(b.projection, b.modelview);
        slot->ticket = ContextPost([&b, slot] { DrawVertexSlot(b, *slot); });
        NextVertexSlot(b);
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

void RenderPresent(void (*swap)(void))
{
    Batch &b = BATCH;
    if (!b.ready) {
        swap();
        return;
    }
    // One frame waits to be shown at most: the script runs ahead by one frame, not more
    ContextWait(b.shownTicket);
    b.shownTicket = ContextPost(swap);
}

void RenderBegin(RenderPrimitive primitive, unsigned int textureId)
{
    Batch &b = BATCH;
    if (!CheckReady()) return;
    if (textureId == 0) textureId = b.whiteTexture;

    DrawCall &current = b.calls[b.callCount - 1];
    if (current.primitive == primitive && current.texture == textureId) return;
    CloseUpOpenCall(b);
    if (current.count == 0) {
        current.primitive = primitive;
        current.texture = textureId;
        current.first = Used(b);
        current.translucent = false;
        return;
    }
    if (b.callCount == MAX_DRAW_CALLS) {
        RenderFlush();
        b.calls[0].primitive = primitive;
        b.calls[0].texture = textureId;
        return;
    }
    b.calls[b.callCount++] = DrawCall{ primitive, textureId, Used(b), 0, false };
}

void RenderReserve(int vertexCount)
{
    Batch &b = BATCH;
    if (!b.ready) return;
    if (Used(b) + vertexCount > MAX_VERTICES) RenderFlush();
}

void RenderVertexWithoutRoom(float x, float y, float u, float v, Color color)
{
    Batch &b = BATCH;
    if (!b.ready) return;
    FlushKeepingPartialPrimitive(b);
    RenderVertex(x, y, u, v, color);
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
    const unsigned int target = BATCH.target;
    ContextRun([&] {
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        if (target != 0) glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);    // the window, not the target
        glReadBuffer(GL_BACK);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
        if (target != 0) glBindFramebuffer(GL_READ_FRAMEBUFFER, target);
    });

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
