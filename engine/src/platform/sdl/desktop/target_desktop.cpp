// The SDL platform on the desktop: an OpenGL 3.3 core context, thread sleeps and the paced
// frame wait.

#include "platform/platform.h"
#include "platform/sdl/target.h"
#include "platform/sleep_wait.h"

#include <SDL2/SDL.h>

#include <chrono>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

// Software GL (Mesa's llvmpipe) allocates and frees vertex-sized blocks of megabytes on every
// draw call. With glibc's defaults those go straight back to the kernel and return as fresh
// zeroed pages: a quarter of a million page faults a minute in the shapes benchmark. Keeping
// blocks up to 32 MB in the heap, and up to 64 MB of free heap before trimming, removes them.
void SdlPrepareProcess(void)
{
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 32*1024*1024);
    mallopt(M_TRIM_THRESHOLD, 64*1024*1024);
#endif
}

bool SdlWindowManagerRequest(const char *)
{
    return true;
}

void SdlSetContextAttributes(bool multisampled, bool transparent)
{
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Everything is drawn in 2D in call order: no depth buffer to allocate, clear and carry
    // through the software rasteriser
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    if (transparent) SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, multisampled ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, multisampled ? 4 : 0);
}

void PlatformSleep(double seconds)
{
    if (seconds > 0.0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

bool PlatformEndFrame(double deadline)
{
    return WaitBySleeping(deadline);
}
