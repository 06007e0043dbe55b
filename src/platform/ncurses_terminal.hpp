#pragma once

#include <termios.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/frame_bytes.hpp"
#include "platform/key_decoder.hpp"
#include "platform/terminal.hpp"

namespace tabulor {

// A terminal the program cannot run on: one without cursor addressing, or a type the terminal
// database does not know. The hint, when there is one, says what to do instead.
class TerminalUnsuitable : public std::runtime_error {
 public:
  explicit TerminalUnsuitable(const std::string& why, std::string hint_ = "")
      : std::runtime_error(why), hint(std::move(hint_)) {}
  std::string hint;
};

// The program on a real terminal, driven through its terminal description (the terminfo
// database of ncurses). The screen model is shown as the Unicode characters of its CP437 codes;
// only the changed runs are sent, each frame in one write, and keys are decoded from the raw
// bytes of standard input (KeyDecoder). Row 25 is never used, so 80x24 is enough. While the
// terminal is smaller, a request to enlarge it is shown instead and no key is taken: the keys
// typed meanwhile are discarded. With NO_COLOR set (no-color.org) the terminal's own colours
// are used, and reverse video for the highlight, as on a terminal without colours.
class NcursesTerminal : public Terminal {
 public:
  // Takes over the terminal on standard input and output. Throws TerminalUnsuitable before
  // anything is changed when the program could not be shown there.
  NcursesTerminal();
  ~NcursesTerminal() override;
  NcursesTerminal(const NcursesTerminal&) = delete;
  NcursesTerminal& operator=(const NcursesTerminal&) = delete;

  // Both sleep until a key, the end of the wait or a signal; nothing is polled meanwhile. A
  // negative timeout has no end.
  // They throw RunStopped on a stop signal (stop_signals.hpp), and with SIGHUP when the
  // terminal is gone. After a stop and continue the terminal modes are set again and the
  // screen is drawn whole.
  std::string WaitKeyWithin(const Screen& screen, int timeoutMs) override;
  std::string WaitKey(const Screen& screen) override;
  void Show(const Screen& screen) override;
  void DiscardTypeahead() override;
  void Beep() override;

  // Gives the terminal back as it was found. Safe to call more than once.
  void Stop();
  // Without an alternate screen the last frame stays on the terminal after Stop.
  bool KeepsLastFrame() const { return keepsLastFrame_; }

 private:
  // The key that arrives within timeoutMs (negative: however long it takes), or "".
  std::string NextKey(const Screen& screen, int timeoutMs);
  void TakeSignals();
  void Present(const Screen& screen);
  // Waits at most timeoutMs (negative: until input or a signal) and feeds what arrives to the
  // decoder, or drops it while the screen cannot be shown.
  void ReadInput(int timeoutMs);
  // Raw modes and the terminal's full-screen mode, after start-up and after a stop.
  void TakeOver();
  void Resize();
  void Discard();
  // Sends what has been gathered in one write.
  void Flush();

  bool running_ = false;
  bool unicode_ = true;  // the locale's character set is UTF-8
  bool keepsLastFrame_ = false;
  bool tooSmall_ = false;
  bool shownValid_ = false;
  bool haveModes_ = false;
  termios modes_{};  // as found, given back by Stop
  int rows_ = kScreenRows;
  int columns_ = kScreenColumns;
  Screen shown_;
  KeyDecoder decoder_;
  std::optional<FrameBytes> frame_;
  std::string takeOver_;  // enters full-screen mode
  std::string giveBack_;  // leaves it
  std::string clear_;
  std::string clearLine_;
  std::string bell_;
  std::string pending_;  // bytes not yet written
};

}  // namespace tabulor
