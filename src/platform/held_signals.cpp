/*
 * Blocks the given signals on construction; destruction consumes those that became pending
 * meanwhile, then restores the thread's earlier mask.
 */
#include "platform/held_signals.hpp"

#include <pthread.h>
#include <time.h>

namespace tabulor {

HeldSignals::HeldSignals(std::initializer_list<int> signals) {
  sigemptyset(&held_);
  for (int signal_number : signals) {
    sigaddset(&held_, signal_number);
  }
  ::pthread_sigmask(SIG_BLOCK, &held_, &previousMask_);
  // Taken after blocking, so a signal that arrived just before this call counts as earlier and is
  // not swallowed.
  sigpending(&pendingBefore_);
}

HeldSignals::~HeldSignals() {
  sigset_t pending;
  sigpending(&pending);
  for (int signal_number = 1; signal_number < NSIG; ++signal_number) {
    if (sigismember(&held_, signal_number) == 1 && sigismember(&pending, signal_number) == 1 &&
        sigismember(&pendingBefore_, signal_number) != 1 &&
        sigismember(&previousMask_, signal_number) != 1) {
      sigset_t one;
      sigemptyset(&one);
      sigaddset(&one, signal_number);
      // A zero timeout makes the call return at once, even if the signal is no longer pending.
      timespec none{};
      ::sigtimedwait(&one, nullptr, &none);
    }
  }
  ::pthread_sigmask(SIG_SETMASK, &previousMask_, nullptr);
}

}  // namespace tabulor
