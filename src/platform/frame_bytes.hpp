#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/frame_diff.hpp"
#include "platform/screen.hpp"

namespace tabulor {

// What a terminal offers for showing cells, as the byte strings its terminal description gives
// (already without padding). Colour numbers are the terminal's: black, red, green, yellow,
// blue, magenta, cyan, white, then the bright ones.
struct TerminalCodes {
  enum class Colours { kNone, kEight, kSixteen };
  Colours colours = Colours::kNone;
  // The bytes that set the foreground or the background to a colour; asked once per colour.
  std::function<std::string(int colour)> foreground;
  std::function<std::string(int colour)> background;
  std::string normal;   // every attribute off
  std::string reverse;  // without colours, the highlight
  // Appends the bytes that place the cursor; rows and columns from 0.
  std::function<void(int row, int col, std::string& out)> moveTo;
  // Unicode as UTF-8; otherwise ASCII, with the line drawing from the alternate character set.
  bool unicode = true;
  std::string lineDrawingOn;
  std::string lineDrawingOff;
  // The byte the alternate character set shows each line-drawing letter with (acsc); 0 where
  // the terminal has none.
  std::array<char, 128> lineDrawing{};
  // A cell that must not be written in place (rows and columns from 1): the bottom right corner
  // of a terminal that scrolls when it is written. 0 when there is none.
  int unwritableRow = 0;
  int unwritableCol = 0;
  // Insert mode (smir and rmir), with which that cell is put in place without writing there:
  // written one column to its left, and pushed right by the cell before it, inserted. Empty
  // where the terminal has none; the cell then stays as the terminal shows it.
  std::string insertOn;
  std::string insertOff;
};

// Byte-string capabilities carry delays as "$<5>" or "$<2*/>": a terminal emulator needs none.
std::string WithoutPadding(const char* capability);

// The bytes that send screen cells to a terminal, keeping track of the attributes the terminal
// is left in, so that a colour is sent only where it changes.
class FrameBytes {
 public:
  explicit FrameBytes(TerminalCodes codes);

  // Appends to out what shows the runs of `screen`.
  void Append(const Screen& screen, const std::vector<CellRun>& runs, std::string& out);
  // Appends what turns every attribute off. After this, or after Forget, the next cell sends
  // its colours whatever they are.
  void AppendNormal(std::string& out);
  void Forget() {
    lookKnown_ = false;
    lastKnown_ = false;
  }

  const TerminalCodes& Codes() const { return codes_; }
  void SetUnwritableCell(int row, int col) {
    codes_.unwritableRow = row;
    codes_.unwritableCol = col;
  }

 private:
  struct Look {
    std::int16_t fg = -1;  // terminal colour numbers; -1 for the terminal's own
    std::int16_t bg = -1;
    bool reversed = false;
    bool lineDrawing = false;
  };
  struct Glyph {
    std::array<char, 4> bytes{};
    std::uint8_t size = 0;
  };
  Look LookOf(const Cell& cell, bool lineDrawing) const;
  void SetLook(const Look& look, std::string& out);
  void AppendUnicode(const Screen& screen, int row, int col, int end, std::string& out);
  void AppendAscii(const Screen& screen, int row, int col, int end, std::string& out);
  const std::string& Colour(std::array<std::string, 16>& known,
                            const std::function<std::string(int)>& make, int colour);

  TerminalCodes codes_;
  std::array<Glyph, 256> utf8_{};           // by CP437 code
  std::array<std::string, 16> foreground_;  // "" until first used
  std::array<std::string, 16> background_;
  Look look_;
  bool lookKnown_ = false;
  // The palette colours of the last cell sent, which gave look_.
  std::uint8_t lastFg_ = 0;
  std::uint8_t lastBg_ = 0;
  bool lastKnown_ = false;
};

}  // namespace tabulor
