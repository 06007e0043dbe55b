#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/frame_diff.hpp"
#include "platform/key_decoder.hpp"
#include "platform/terminal.hpp"

struct screen;  // curses' SCREEN

namespace tabulor {

// The program on a real terminal through ncursesw. The screen model is shown as the Unicode
// characters of its CP437 codes, only the changed runs are sent, and keys are decoded from the
// raw bytes of standard input (KeyDecoder), so ncurses never interprets them.
class NcursesTerminal : public Terminal {
 public:
  // Takes over the terminal on standard input and output.
  NcursesTerminal();
  ~NcursesTerminal() override;
  NcursesTerminal(const NcursesTerminal&) = delete;
  NcursesTerminal& operator=(const NcursesTerminal&) = delete;

  // Shows the screen, waits at most kPollMs for input and returns one keystroke or "".
  // Throws RunStopped on SIGTERM, SIGHUP or SIGINT, and with SIGHUP when the terminal is gone.
  std::string PollKey(const Screen& screen) override;
  void Beep() override;

  // Shows the screen without waiting for a key (the last frame of a run).
  void Show(const Screen& screen);
  // Gives the terminal back as it was found. Safe to call more than once.
  void Stop();

  static constexpr int kPollMs = 5;

  // Shows the screen and sleeps until a keystroke arrives: nothing is polled while nobody types.
  std::string WaitKey(const Screen& screen) override;

 private:
  enum class ColourMode { kNone, kEight, kSixteen };

  void Present(const Screen& screen);
  void DrawRun(const Screen& screen, const CellRun& run);
  short PairOf(std::uint8_t fg, std::uint8_t bg);
  // Waits at most timeoutMs (-1: until input, a signal or a resize) and feeds what arrives to
  // the decoder.
  void ReadInput(int timeoutMs = kPollMs);
  void Resize();

  ::screen* curses_ = nullptr;
  bool running_ = false;
  bool unicode_ = true;  // the locale can show Unicode characters
  bool tooSmall_ = false;
  bool shownValid_ = false;
  Screen shown_;
  KeyDecoder decoder_;
  ColourMode colours_ = ColourMode::kNone;
  std::array<short, 256> pairs_{};  // by fg * 16 + bg; 0 until allocated
  short nextPair_ = 1;
};

}  // namespace tabulor
