// The null platform's event queue: what a test pushed, delivered in order by the next poll or
// wait through the shared dispatch (platform/events.cpp).

#include "platform/null/null_platform.h"
#include "platform/platform.h"
#include "input/input.h"

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>

namespace {

struct QueuedEvent {
    PlatformEvent event;
    std::string text;           // the event's own copy of its text
};

} // namespace

static std::deque<QueuedEvent> queue;

void NullPushEvent(const PlatformEvent &event)
{
    queue.push_back(QueuedEvent{ event, event.text ? event.text : "" });
}

// Forgets what was queued for an earlier window (PlatformInit)
void NullDiscardEvents(void)
{
    queue.clear();
}

static void DeliverQueued(void)
{
    while (!queue.empty()) {
        QueuedEvent queued = std::move(queue.front());
        queue.pop_front();
        if (queued.event.text) queued.event.text = queued.text.c_str();
        PlatformDispatchEvent(queued.event);
    }
}

void PlatformPollEvents(void)
{
    if (!PlatformIsOpen()) return;
    InputBeginPoll();
    DeliverQueued();
}

void PlatformWaitEvents(void)
{
    if (!PlatformIsOpen()) return;
    if (queue.empty()) {
        fputs("null platform: waiting for events with none queued would never return\n", stderr);
        abort();
    }
    DeliverQueued();
}
