#pragma once

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/frame_diff.hpp"
#include "platform/key_decoder.hpp"
#include "platform/terminal.hpp"

struct screen;  // curses' SCREEN

namespace tabulor {

// A terminal the program cannot run on: one without cursor addressing, or a type the terminal
// database does not know.
class TerminalUnsuitable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The program on a real terminal through ncursesw. The screen model is shown as the Unicode
// characters of its CP437 codes, only the changed runs are sent, and keys are decoded from the
// raw bytes of standard input (KeyDecoder), so ncurses never interprets them.
class NcursesTerminal : public Terminal {
 public:
  // Takes over the terminal on standard input and output. Throws TerminalUnsuitable before
  // anything is changed when the program could not be shown there.
  NcursesTerminal();
  ~NcursesTerminal() override;
  NcursesTerminal(const NcursesTerminal&) = delete;
  NcursesTerminal& operator=(const NcursesTerminal&) = delete;

  // Both sleep until a key, the end of the wait or a signal; nothing is polled meanwhile.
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
  enum class ColourMode { kNone, kEight, kSixteen };

  // The key that arrives within timeoutMs (-1: however long it takes), or "".
  std::string NextKey(const Screen& screen, int timeoutMs);
  void TakeSignals();
  void Present(const Screen& screen);
  void DrawRun(const Screen& screen, const CellRun& run);
  short PairOf(std::uint8_t fg, std::uint8_t bg);
  // Waits at most timeoutMs (-1: until input or a signal) and feeds what arrives to the
  // decoder.
  void ReadInput(int timeoutMs);
  void Resize();

  ::screen* curses_ = nullptr;
  bool running_ = false;
  bool unicode_ = true;  // the locale can show Unicode characters
  bool keepsLastFrame_ = false;
  bool tooSmall_ = false;
  bool shownValid_ = false;
  Screen shown_;
  KeyDecoder decoder_;
  ColourMode colours_ = ColourMode::kNone;
  std::array<short, 256> pairs_{};  // by fg * 16 + bg; 0 until allocated
  short nextPair_ = 1;
};

}  // namespace tabulor
