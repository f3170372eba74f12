// How the window and the frame reach the subsystems that keep state of their own (input,
// textures, capture) without the core calling into them: each subsystem adds its hook once,
// while the program starts (a static initialiser in the file that owns the state).
#pragma once

enum class WindowChange {
    Opening,    // InitWindow, before the platform window exists: forget everything
    Opened,     // InitWindow succeeded: the window and its size exist
    Closed      // CloseWindow, after the GL context and the platform window are gone
};

using WindowHook = void (*)(WindowChange change);
using FrameHook = void (*)(void);

// Adds a hook that InitWindow and CloseWindow call, in the order added. Answers true, so
// that it can initialise a file-level constant.
bool CoreAddWindowHook(WindowHook hook);

// Sets EndDrawing's hook, called after the batch is flushed and before the swap. Answers true.
bool CoreSetFrameEndHook(FrameHook hook);
