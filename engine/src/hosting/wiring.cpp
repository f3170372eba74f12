// The one place that orders what happens when the window opens or closes, when a frame ends and
// when the capture key is pressed: each subsystem's handler (core/hooks.h), in the order below.

#include "core/hooks.h"

void CoreWindowChanged(WindowChange change)
{
    CaptureWindowChanged(change);        // a recording in progress is finished, a complete GIF
    FrameWindowChanged(change);          // a kept window blends as a new one does
    HostWindowChanged(change);           // a new window clears the request that ended a run
    InputWindowChanged(change);          // input forgets everything; the pointer at the centre
    RenderTargetsWindowChanged(change);  // the targets give up their textures first,
    TexturesWindowChanged(change);       // then every texture goes
}

void CoreFrameEnded(void)
{
    HostFrameEnded();       // the host's frame hook: a screenshot there holds the frame as drawn
    CaptureFrameEnded();    // then the recording's frame and its blinking indicator
}

void CoreCaptureKeyPressed(bool controlOnly)
{
    CaptureKeyPressed(controlOnly);     // a screenshot, or a GIF recording started or stopped
}
