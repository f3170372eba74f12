// How the window and the frame reach the subsystems that keep state of their own (input,
// textures, capture) without the core calling into them: each subsystem adds its hook once,
// while the program starts (a static initialiser in the file that owns the state).
#pragma once

#include <cstdio>
#include <cstdlib>

enum class WindowChange {
    OPENING,    // InitWindow, before the platform window exists: forget everything
    OPENED,     // InitWindow succeeded: the window and its size exist
    EMPTYING,   // CloseWindow of a window kept open for the next run, while its GL context
                // still exists: what was made in it is released now
    CLOSED      // CloseWindow, after the GL context (or, for a kept window, what was made in
                // it) is gone
};

using WindowHook = void (*)(WindowChange change);
using FrameHook = void (*)(void);

// Adds a hook that InitWindow and CloseWindow call, in the order added. Answers true, so
// that it can initialise a file-level constant.
bool CoreAddWindowHook(WindowHook hook);

// Adds a hook that EndDrawing calls after the batch is flushed and before the swap, in the order
// added. Answers true.
bool CoreAddFrameEndHook(FrameHook hook);

// A fixed list of hooks; constant-initialised, so hooks added by static initialisers in other
// files find it ready. Running out of room is a build fault: it fails at start-up.
template <typename Hook>
struct HookList {
    Hook hooks[8] = {};
    int count = 0;

    bool Add(Hook hook)
    {
        if (count == (int)(sizeof hooks/sizeof hooks[0])) {
            fputs("WINDOW: too many hooks\n", stderr);
            abort();
        }
        hooks[count++] = hook;
        return true;
    }

    template <typename... Args>
    void Call(Args... args) const
    {
        for (int i = 0; i < count; i++) hooks[i](args...);
    }
};
