// What the SDL platform does differently on the desktop (desktop/target_desktop.cpp) and in the
// browser (web/target_web.cpp); the build links one of the two. Each also defines the platform
// contract's PlatformSleep and PlatformEndFrame.
#pragma once

// Prepares the process before the first window: on the desktop, the allocator for software GL.
void SdlPrepareProcess(void);

// SDL's GL attributes for the next context: OpenGL 3.3 core on the desktop, OpenGL ES 3.0
// (WebGL2) in the browser; double-buffered, no depth buffer.
void SdlSetContextAttributes(bool multisampled, bool transparent);

// A request only a desktop's window manager can carry out (moving or minimising the window, its
// icon, its borders...), `what` naming it for a person: the desktop carries it out (answers
// true); the browser has no such thing, says so in the log once for each kind of request and
// answers false, and the request is dropped.
bool SdlWindowManagerRequest(const char *what);
