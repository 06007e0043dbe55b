#pragma once

#include <signal.h>

#include <initializer_list>

namespace tabulor {

// Holds signals back in this thread for its lifetime, so that the system call they stand for
// fails with its error code instead: SIGPIPE gives EPIPE, SIGXFSZ gives EFBIG. A signal that
// the held calls raised is taken away before the mask is put back; one that was pending before
// is left pending.
class HeldSignals {
 public:
  explicit HeldSignals(std::initializer_list<int> signals);
  ~HeldSignals();
  HeldSignals(const HeldSignals&) = delete;
  HeldSignals& operator=(const HeldSignals&) = delete;

 private:
  sigset_t held_{};
  sigset_t pendingBefore_{};
  sigset_t previousMask_{};
};

}  // namespace tabulor
