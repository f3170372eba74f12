// The desktop's frame wait, shared by the SDL desktop platform and the null platform: sleep most
// of the way to a deadline on the platform clock, then spin the last millisecond for accuracy.
#pragma once

// Waits until `deadline` (PlatformGetTime's seconds); nothing for 0. True when it waited.
bool WaitBySleeping(double deadline);
