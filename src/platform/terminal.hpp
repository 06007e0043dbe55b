#pragma once

#include <stdexcept>
#include <string>

#include "platform/screen.hpp"

namespace tabulor {

// Thrown out of PollKey when the run must end without the user's Quit: the key script of a test
// ran out, the terminal hung up, or the program was told to terminate.
class RunStopped : public std::runtime_error {
 public:
  explicit RunStopped(const std::string& why, int signal_number = 0)
      : std::runtime_error(why), signal_(signal_number) {}
  int Signal() const { return signal_; }

 private:
  int signal_;
};

// The keyboard and the display under the program.
class Terminal {
 public:
  virtual ~Terminal() = default;

  // Shows the screen (a backend sends only what changed) and returns the next keystroke as its
  // DOS text: one character, or code 0 and the scan code for an extended key. Returns "" when no
  // key arrived within a few milliseconds, so callers may poll in a loop without busy waiting.
  virtual std::string PollKey(const Screen& screen) = 0;

  // Shows the screen and waits for the next keystroke, however long that takes. A backend may
  // sleep until input arrives; by default it polls.
  virtual std::string WaitKey(const Screen& screen) {
    for (;;) {
      std::string key = PollKey(screen);
      if (!key.empty()) return key;
    }
  }

  // The audible signal.
  virtual void Beep() = 0;
};

}  // namespace tabulor
