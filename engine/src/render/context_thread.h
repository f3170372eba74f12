// The thread that owns the GL context. Every GL call of the renderer runs there, in the order it
// was posted, so the script can compute the next frame while the driver (llvmpipe, the whole GPU
// on this kind of machine) still turns the last one into pixels, as a GPU would.
//
// Jobs are posted (run later, in order) or run (posted, then waited for). Without the thread
// (not started, or a context that would not move) every job runs at once on the caller.
#pragma once

#include <cstdint>
#include <functional>

using ContextJob = std::function<void()>;

// Moves the current context to a new thread: `release` runs here, `acquire` there (false: the
// thread ends and the context comes back, so jobs keep running on the caller). True when the
// thread took the context.
bool ContextThreadStart(void (*release)(void), bool (*acquire)(void));

// Runs what is queued, releases the context on the thread, ends it, and takes the context back
// on the caller. Does nothing without the thread.
void ContextThreadStop(void);

bool ContextThreadRunning(void);

// A ticket names a posted job; waiting for it waits for that job and every job before it.
uint64_t ContextPost(ContextJob job);
void ContextWait(uint64_t ticket);
bool ContextDone(uint64_t ticket);         // without waiting

// Posts the job and waits for it; an exception it throws is thrown again here.
void ContextRun(const ContextJob &job);
