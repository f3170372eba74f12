// The SDL platform in the browser: a WebGL2 context, and the page's event loop. A script's loop
// never returns to the browser, so every wait yields to it instead (ASYNCIFY unwinds the call
// stack, the interpreter's included, and rewinds it when the page resumes the program): sleeps
// through emscripten_sleep, and the end of every frame until the next animation frame, which is
// when the browser shows what was drawn.

#include "platform/platform.h"
#include "platform/sdl/target.h"

#include "base/tracelog.h"
#include "engine.h"

#include <SDL2/SDL.h>
#include <emscripten.h>

// Lets the page see the finished frame first (Module.onFrameEnd: the page's test hook reads its
// pixels there, and may hold the next frame back), then waits for the next animation frame.
EM_ASYNC_JS(void, YieldForAnimationFrame, (), {
    if (Module.onFrameEnd) await Module.onFrameEnd();
    await new Promise(resolve => requestAnimationFrame(resolve));
});

// SDL's own buffer swap would yield to the browser too (a zero sleep): the browser could then
// show and clear the frame before the page's hook reads it, and every frame would yield twice.
// The frame end (PlatformEndFrame) is the one yield.
void SdlPrepareProcess(void)
{
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_ASYNCIFY, "0");
}

// The page holds a canvas, not a window: each kind of request for a window manager is named in
// the log the first time, so a game maker learns why it did nothing without a line every frame
bool SdlWindowManagerRequest(const char *what)
{
    TraceLogOnce(what, LOG_INFO, "WINDOW: %s has no meaning in a web browser: ignored", what);
    return false;
}

void SdlSetContextAttributes(bool multisampled, bool transparent)
{
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, transparent ? 8 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, multisampled ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, multisampled ? 4 : 0);
}

void PlatformSleep(double seconds)
{
    if (seconds > 0.0) emscripten_sleep((unsigned int)(seconds*1000.0 + 0.5));
}

// Animation frames come at the display's rate; a lower target frame rate waits for as many as
// reach its deadline (a quarter of a 60 Hz frame early counts as on time)
bool PlatformEndFrame(double deadline)
{
    constexpr double EARLY = 0.004;
    do {
        YieldForAnimationFrame();
    } while (deadline > 0.0 && PlatformGetTime() < deadline - EARLY);
    return true;
}
