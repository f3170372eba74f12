/*
 * Sleeps until a millisecond before the deadline, then spins on PlatformGetTime; a deadline of 0
 * or less returns false at once.
 */
#include "platform/sleep_wait.h"
#include "platform/platform.h"

bool WaitBySleeping(double deadline)
{
    if (deadline <= 0.0) return false;
    double remaining = deadline - PlatformGetTime();
    if (remaining > 0.001) PlatformSleep(remaining - 0.001);
    while (PlatformGetTime() < deadline) {}
    return true;
}
