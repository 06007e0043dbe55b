#pragma once

#include <stdexcept>
#include <string>

#include "platform/screen.hpp"

namespace tabulor {

// Thrown out of a wait for a key when the run must end without the user's Quit: the key
// script of a test ran out, the terminal hung up, or the program was told to terminate.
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

  // Shows the screen (a backend sends only what changed) and waits at most timeoutMs for the
  // next keystroke, returned as its DOS text: one character, or code 0 and the scan code for an
  // extended key. Returns "" only once timeoutMs have passed without a key; a negative timeout
  // has no end.
  virtual std::string WaitKeyWithin(const Screen& screen, int timeoutMs) = 0;

  // Shows the screen and waits for the next keystroke, however long that takes.
  virtual std::string WaitKey(const Screen& screen) {
    for (;;) {
      std::string key = WaitKeyWithin(screen, -1);
      if (!key.empty()) return key;
    }
  }

  // Shows the screen now, before a step that may take a while.
  virtual void Show(const Screen& screen) = 0;
  // Forgets the keys typed but not yet read, so that a question asked after a long step is not
  // answered by keys meant for what was shown before it.
  virtual void DiscardTypeahead() = 0;

  // The audible signal.
  virtual void Beep() = 0;
};

}  // namespace tabulor
