// Ctrl+C (SIGINT) and SIGTERM end the program as they always did, killed by the signal (a shell
// sees status 130 or 143), but what the script printed is written out first: standard output is
// buffered when it goes to a file or a pipe, and a plain kill would lose it.
#pragma once

// Call first in main, before any thread starts: the two signals are then blocked in every
// thread and taken by one that waits for them. Signals the caller ignores stay ignored, and
// child processes start with the signals as the caller left them.
void flush_output_on_exit_signals(void);

// One action to take on such a signal before the output is written out (zandor --record ends
// its file). It runs on the signal's thread while the program goes on: it must be safe there.
void on_exit_signal(void (*action)(void));
