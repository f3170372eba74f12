#include "host/start/exit_signals.h"

#include <csignal>
#include <cstdio>

#include <pthread.h>

static sigset_t exit_signals;
static void (*volatile signal_action)(void) = nullptr;

void
on_exit_signal(void (*action)(void))
{
  signal_action = action;
}

// The waiting thread: on a signal, takes standard output's lock (so no other thread writes
// half a line meanwhile), writes out both streams, and lets the signal end the process as it
// would have without us: a handler installed since (the pack's clean-up of its temporary) runs
// first, on this thread. The lock is never given back.
static void *
wait_for_exit_signal(void *)
{
  int signal_number = 0;
  if (sigwait(&exit_signals, &signal_number) != 0) return nullptr;
  if (signal_action) signal_action();
  flockfile(stdout);
  fflush(stdout);
  fflush(stderr);
  sigset_t just_this;
  sigemptyset(&just_this);
  sigaddset(&just_this, signal_number);
  pthread_sigmask(SIG_UNBLOCK, &just_this, nullptr);
  raise(signal_number);
  return nullptr;
}

static void
unblock_in_child(void)
{
  pthread_sigmask(SIG_UNBLOCK, &exit_signals, nullptr);
}

void
flush_output_on_exit_signals(void)
{
  sigemptyset(&exit_signals);
  static const int SIGNALS[] = { SIGINT, SIGTERM };
  for (int signal_number : SIGNALS) {
    struct sigaction current;
    if (sigaction(signal_number, nullptr, &current) == 0 && current.sa_handler != SIG_IGN) {
      sigaddset(&exit_signals, signal_number);
    }
  }
  if (sigisemptyset(&exit_signals)) return;
  if (pthread_sigmask(SIG_BLOCK, &exit_signals, nullptr) != 0) return;
  pthread_t thread;
  if (pthread_create(&thread, nullptr, wait_for_exit_signal, nullptr) != 0) {
    pthread_sigmask(SIG_UNBLOCK, &exit_signals, nullptr);
    return;
  }
  pthread_detach(thread);
  pthread_atfork(nullptr, nullptr, unblock_in_child);
}
