// How the window's and the frame's changes (and the capture key) reach the subsystems that keep state of their own
// (capture, the blend mode, the host's controls, input, render targets, textures) without the
// core calling into them: the core calls CoreWindowChanged and CoreFrameEnded, and
// hosting/wiring.cpp, which nothing includes, hands each change to each subsystem's handler in
// an order written there. Each handler lives in the file that owns the state it resets.
#pragma once

enum class WindowChange {
    OPENING,    // InitWindow, before the platform window exists: forget everything
    OPENED,     // InitWindow succeeded: the window and its size exist
    EMPTYING,   // CloseWindow of a window kept open for the next run, while its GL context
                // still exists: what was made in it is released now
    CLOSED      // CloseWindow, after the GL context (or, for a kept window, what was made in
                // it) is gone
};

// Called by InitWindow and CloseWindow.
void CoreWindowChanged(WindowChange change);

// Called by EndDrawing after the batch is flushed and before the swap.
void CoreFrameEnded(void);

// Called by input's event handling when F12 goes down (never recorded as a key), with whether
// Control is the only modifier held.
void CoreCaptureKeyPressed(bool controlOnly);

// The handlers hosting/wiring.cpp calls.
void CaptureWindowChanged(WindowChange change);        // capture/screenshot.cpp
void CaptureFrameEnded(void);
void CaptureKeyPressed(bool controlOnly);
void FrameWindowChanged(WindowChange change);          // core/frame.cpp
void HostWindowChanged(WindowChange change);           // hosting/host_control.cpp
void HostFrameEnded(void);
void InputWindowChanged(WindowChange change);          // input/input.cpp
void RenderTargetsWindowChanged(WindowChange change);  // textures/render_texture.cpp
void TexturesWindowChanged(WindowChange change);       // textures/texture.cpp
