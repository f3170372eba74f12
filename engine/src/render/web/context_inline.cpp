// The context "thread" in the browser, which has no threads here: the context stays where the
// page's WebGL2 context is, and every job runs at once on the caller, in order.

#include "render/context_thread.h"

static uint64_t posted = 0;

bool ContextThreadStart(void (*)(void), bool (*)(void))
{
    return false;
}

void ContextThreadStop(void)
{
}

bool ContextThreadRunning(void)
{
    return false;
}

uint64_t ContextPost(ContextJob job)
{
    job();
    return ++posted;
}

void ContextWait(uint64_t)
{
}

bool ContextDone(uint64_t)
{
    return true;
}

void ContextRun(const ContextJob &job)
{
    job();
}
