// The context thread: a queue of jobs with tickets, one worker that runs them in order.

#include "render/context_thread.h"

#include <condition_variable>
#include <cstdlib>
#include <csignal>
#include <deque>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

#include <pthread.h>

namespace {

struct QueuedJob {
    uint64_t ticket;
    ContextJob job;
};

enum class Start { PENDING, TOOK_CONTEXT, FAILED };

struct ContextThread {
    std::thread worker;
    bool running = false;
    void (*releaseContext)(void) = nullptr;
    bool (*acquireContext)(void) = nullptr;

    std::mutex lock;
    std::condition_variable jobAdded;
    std::condition_variable jobDone;
    std::deque<QueuedJob> queue;
    uint64_t posted = 0;        // tickets handed out
    uint64_t completed = 0;     // every job up to this ticket has run
    bool stopping = false;
    Start start = Start::PENDING;
};

} // namespace

static ContextThread CONTEXT;

static void WorkerLoop(void)
{
    ContextThread &c = CONTEXT;
    const bool took = c.acquireContext();
    std::unique_lock<std::mutex> guard(c.lock);
    c.start = took ? Start::TOOK_CONTEXT : Start::FAILED;
    c.jobDone.notify_all();
    if (!took) return;
    for (;;) {
        c.jobAdded.wait(guard, [&] { return !c.queue.empty() || c.stopping; });
        if (c.queue.empty()) break;
        QueuedJob next = std::move(c.queue.front());
        c.queue.pop_front();
        guard.unlock();
        next.job();
        guard.lock();
        c.completed = next.ticket;
        c.jobDone.notify_all();
    }
    guard.unlock();
    c.releaseContext();
}

bool ContextThreadStart(void (*release)(void), bool (*acquire)(void))
{
    ContextThread &c = CONTEXT;
    if (c.running) return true;
    c.releaseContext = release;
    c.acquireContext = acquire;
    c.stopping = false;
    c.start = Start::PENDING;
    release();

    // Signals stay with the thread that runs the script: the worker blocks them all
    sigset_t all, previous;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &previous);
    try {
        c.worker = std::thread(WorkerLoop);
    } catch (const std::system_error &) {
        pthread_sigmask(SIG_SETMASK, &previous, nullptr);
        acquire();
        return false;
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);

    std::unique_lock<std::mutex> guard(c.lock);
    c.jobDone.wait(guard, [&] { return c.start != Start::PENDING; });
    guard.unlock();
    if (c.start == Start::FAILED) {
        c.worker.join();
        acquire();
        return false;
    }
    c.running = true;
    // A program may end without closing its window. A host takes the context back before it
    // exits (PrepareForExit); this is the last resort, and a late one: libraries first used
    // after this point (the driver's compiler) are torn down before it runs.
    static const bool stopAtExit = std::atexit(ContextThreadStop) == 0;
    (void)stopAtExit;
    return true;
}

void ContextThreadStop(void)
{
    ContextThread &c = CONTEXT;
    if (!c.running) return;
    {
        std::lock_guard<std::mutex> guard(c.lock);
        c.stopping = true;
    }
    c.jobAdded.notify_one();
    c.worker.join();
    c.running = false;
    c.acquireContext();
}

bool ContextThreadRunning(void)
{
    return CONTEXT.running;
}

uint64_t ContextPost(ContextJob job)
{
    ContextThread &c = CONTEXT;
    if (!c.running) {
        job();
        c.completed = ++c.posted;
        return c.posted;
    }
    uint64_t ticket;
    {
        std::lock_guard<std::mutex> guard(c.lock);
        ticket = ++c.posted;
        c.queue.push_back(QueuedJob{ ticket, std::move(job) });
    }
    c.jobAdded.notify_one();
    return ticket;
}

void ContextWait(uint64_t ticket)
{
    ContextThread &c = CONTEXT;
    if (!c.running) return;
    std::unique_lock<std::mutex> guard(c.lock);
    c.jobDone.wait(guard, [&] { return c.completed >= ticket; });
}

bool ContextDone(uint64_t ticket)
{
    ContextThread &c = CONTEXT;
    if (!c.running) return true;
    std::lock_guard<std::mutex> guard(c.lock);
    return c.completed >= ticket;
}

void ContextRun(const ContextJob &job)
{
    std::exception_ptr error;
    ContextWait(ContextPost([&] {
        try {
            job();
        } catch (...) {
            error = std::current_exception();
        }
    }));
    if (error) std::rethrow_exception(error);
}
