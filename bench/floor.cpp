// The floor every runner is measured against: a bare program that opens a 1280x720 SDL window
// with an OpenGL 3.3 core context and presents cleared frames, nothing else (no engine, no
// interpreter, no audio, no GL loader: its GL calls come from SDL_GL_GetProcAddress).
//   floor [--triangle] [--first-frame]
//
// With --first-frame it presents one cleared frame, prints
// "floor N=0 first_frame_end=<Unix time, s>" and quits: start-up and peak RSS of the bare program.
// Otherwise it runs 661 cleared frames timed as the frame clock times a scene (update starts of
// frames 61 to 661) and prints "floor N=0 frames=600 mean_ms=..." like the scenes' result lines.
//
// With --triangle each frame also draws one small triangle with a GLSL program compiled at start:
// the least any program that draws pays on top of the floor. On llvmpipe that is the GLSL
// compiler's built-in library (built at the first compile) and the LLVM code generation of the
// first draw's shader variants (Mesa keeps no variant of triangle set-up between runs).

#include "lib/frame_stats.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_opengl.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

namespace {

// GL 1.1 functions, which SDL's header declares but gives no pointer types
typedef void (*ClearColorFunction)(GLfloat, GLfloat, GLfloat, GLfloat);
typedef void (*ClearFunction)(GLbitfield);
typedef void (*DrawArraysFunction)(GLenum, GLint, GLsizei);

// Points `function` at the GL function `name` of the current context; false when it has none
template <typename Function> bool GetGl(Function &function, const char *name)
{
    function = (Function)SDL_GL_GetProcAddress(name);
    return function != nullptr;
}

} // namespace

// One opaque triangle in the middle of the window, its program and vertex buffer made at start
class Triangle {
public:
    bool Load()
    {
        if (!LoadFunctions()) return false;
        static const char *vertexSource =
            "#version 330\nlayout(location = 0) in vec2 position;\n"
            "void main() { gl_Position = vec4(position, 0.0, 1.0); }\n";
        static const char *fragmentSource =
            "#version 330\nout vec4 colour;\nvoid main() { colour = vec4(1.0, 0.5, 0.2, 1.0); }\n";
        GLuint program = createProgram();
        attachShader(program, Compile(GL_VERTEX_SHADER, vertexSource));
        attachShader(program, Compile(GL_FRAGMENT_SHADER, fragmentSource));
        linkProgram(program);
        useProgram(program);

        static const float corners[] = { -0.1f, -0.1f, 0.1f, -0.1f, 0.0f, 0.1f };
        GLuint vao, vbo;
        genVertexArrays(1, &vao);
        bindVertexArray(vao);
        genBuffers(1, &vbo);
        bindBuffer(GL_ARRAY_BUFFER, vbo);
        bufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
        enableVertexAttribArray(0);
        vertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
        return true;
    }

    void Draw() const { drawArrays(GL_TRIANGLES, 0, 3); }

private:
    bool LoadFunctions()
    {
        return GetGl(createShader, "glCreateShader") && GetGl(shaderSource, "glShaderSource") &&
               GetGl(compileShader, "glCompileShader") && GetGl(createProgram, "glCreateProgram") &&
               GetGl(attachShader, "glAttachShader") && GetGl(linkProgram, "glLinkProgram") &&
               GetGl(useProgram, "glUseProgram") && GetGl(genVertexArrays, "glGenVertexArrays") &&
               GetGl(bindVertexArray, "glBindVertexArray") && GetGl(genBuffers, "glGenBuffers") &&
               GetGl(bindBuffer, "glBindBuffer") && GetGl(bufferData, "glBufferData") &&
               GetGl(enableVertexAttribArray, "glEnableVertexAttribArray") &&
               GetGl(vertexAttribPointer, "glVertexAttribPointer") && GetGl(drawArrays, "glDrawArrays");
    }

    GLuint Compile(GLenum kind, const char *source) const
    {
        GLuint shader = createShader(kind);
        shaderSource(shader, 1, &source, nullptr);
        compileShader(shader);
        return shader;
    }

    PFNGLCREATESHADERPROC createShader;
    PFNGLSHADERSOURCEPROC shaderSource;
    PFNGLCOMPILESHADERPROC compileShader;
    PFNGLCREATEPROGRAMPROC createProgram;
    PFNGLATTACHSHADERPROC attachShader;
    PFNGLLINKPROGRAMPROC linkProgram;
    PFNGLUSEPROGRAMPROC useProgram;
    PFNGLGENVERTEXARRAYSPROC genVertexArrays;
    PFNGLBINDVERTEXARRAYPROC bindVertexArray;
    PFNGLGENBUFFERSPROC genBuffers;
    PFNGLBINDBUFFERPROC bindBuffer;
    PFNGLBUFFERDATAPROC bufferData;
    PFNGLENABLEVERTEXATTRIBARRAYPROC enableVertexAttribArray;
    PFNGLVERTEXATTRIBPOINTERPROC vertexAttribPointer;
    DrawArraysFunction drawArrays;
};

static double Seconds(Uint64 counter, Uint64 start)
{
    return (double)(counter - start)/(double)SDL_GetPerformanceFrequency();
}

int main(int argc, char **argv)
{
    bool firstFrame = false, triangle = false;
    for (int i = 1; i < argc; i++) {
        if (strcmp(argv[i], "--first-frame") == 0) firstFrame = true;
        else if (strcmp(argv[i], "--triangle") == 0) triangle = true;
    }
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        fprintf(stderr, "floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window *window = SDL_CreateWindow("bench floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (context == nullptr) {
        fprintf(stderr, "floor: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetSwapInterval(0);
    ClearColorFunction clearColor;
    ClearFunction clear;
    Triangle shape;
    if (!GetGl(clearColor, "glClearColor") || !GetGl(clear, "glClear") || (triangle && !shape.Load())) {
        fprintf(stderr, "floor: no GL 3.3 functions\n");
        return 1;
    }
    clearColor(0.0f, 0.0f, 0.0f, 1.0f);

    const Uint64 start = SDL_GetPerformanceCounter();
    std::vector<double> starts;
    for (int frame = 1; frame <= FRAME_STATS_LAST_FRAME; frame++) {
        starts.push_back(Seconds(SDL_GetPerformanceCounter(), start));
        if (frame == FRAME_STATS_LAST_FRAME) {
            printf("floor N=0 %s drawcalls=0\n", FrameStatsFields(starts).c_str());
            break;
        }
        clear(GL_COLOR_BUFFER_BIT);
        if (triangle) shape.Draw();
        SDL_GL_SwapWindow(window);
        SDL_Event event;
        while (SDL_PollEvent(&event)) {}
        if (firstFrame) {
            timespec now;
            clock_gettime(CLOCK_REALTIME, &now);
            printf("floor N=0 first_frame_end=%lld.%06ld\n", (long long)now.tv_sec, now.tv_nsec/1000);
            break;
        }
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
