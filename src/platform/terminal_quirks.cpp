#include "platform/terminal_quirks.hpp"

#include <array>
#include <cctype>
#include <cstring>

namespace tabulor {
namespace {

constexpr std::uint8_t kUp = 72, kLeft = 75, kRight = 77, kDown = 80;
constexpr std::uint8_t kPageUp = 73, kPageDown = 81, kHome = 71, kEnd = 79;
constexpr std::uint8_t kInsert = 82, kDelete = 83;
constexpr std::uint8_t kF1 = 59, kF11 = 133, kF12 = 134;

struct SequenceKey {
  Introducer introducer;
  int number;
  char final;
  PcKey key;
};

constexpr PcKey Ext(std::uint8_t scan) {
  return PcKey{true, scan};
}
constexpr PcKey Char(char c) {
  return PcKey{false, static_cast<std::uint8_t>(c)};
}

constexpr Introducer kCsi = Introducer::kCsi;
constexpr Introducer kSs3 = Introducer::kSs3;
constexpr Introducer kLinux = Introducer::kLinuxCsi;

// Modifier parameters (xterm "CSI 1;5A") and rxvt's modified finals ("$", "^", "@") are taken
// off before the lookup, so each key appears here once per form.
constexpr std::array kSequences{
    // Every ANSI terminal (xterm, VTE, konsole, tmux, screen, linux console): normal cursor keys.
    SequenceKey{kCsi, 0, 'A', Ext(kUp)},
    SequenceKey{kCsi, 0, 'B', Ext(kDown)},
    SequenceKey{kCsi, 0, 'C', Ext(kRight)},
    SequenceKey{kCsi, 0, 'D', Ext(kLeft)},
    // VT100 and xterm in application cursor mode (some terminals send it regardless).
    SequenceKey{kSs3, 0, 'A', Ext(kUp)},
    SequenceKey{kSs3, 0, 'B', Ext(kDown)},
    SequenceKey{kSs3, 0, 'C', Ext(kRight)},
    SequenceKey{kSs3, 0, 'D', Ext(kLeft)},
    // xterm, VTE, konsole: Home and End in both cursor modes.
    SequenceKey{kCsi, 0, 'H', Ext(kHome)},
    SequenceKey{kCsi, 0, 'F', Ext(kEnd)},
    SequenceKey{kSs3, 0, 'H', Ext(kHome)},
    SequenceKey{kSs3, 0, 'F', Ext(kEnd)},
    // VT220, linux console, tmux, screen: the editing keypad as CSI n ~.
    SequenceKey{kCsi, 1, '~', Ext(kHome)},
    SequenceKey{kCsi, 2, '~', Ext(kInsert)},
    SequenceKey{kCsi, 3, '~', Ext(kDelete)},
    SequenceKey{kCsi, 4, '~', Ext(kEnd)},
    SequenceKey{kCsi, 5, '~', Ext(kPageUp)},
    SequenceKey{kCsi, 6, '~', Ext(kPageDown)},
    // rxvt and urxvt: Home and End as CSI 7~ and CSI 8~.
    SequenceKey{kCsi, 7, '~', Ext(kHome)},
    SequenceKey{kCsi, 8, '~', Ext(kEnd)},
    // VT100, xterm, tmux, screen: F1 to F4 as SS3 P to S.
    SequenceKey{kSs3, 0, 'P', Ext(kF1)},
    SequenceKey{kSs3, 0, 'Q', Ext(kF1 + 1)},
    SequenceKey{kSs3, 0, 'R', Ext(kF1 + 2)},
    SequenceKey{kSs3, 0, 'S', Ext(kF1 + 3)},
    // xterm with a modifier held: F1 to F4 as CSI 1;m P to S.
    SequenceKey{kCsi, 0, 'P', Ext(kF1)},
    SequenceKey{kCsi, 0, 'Q', Ext(kF1 + 1)},
    SequenceKey{kCsi, 0, 'R', Ext(kF1 + 2)},
    SequenceKey{kCsi, 0, 'S', Ext(kF1 + 3)},
    // rxvt, PuTTY and old xterm: F1 to F4 as CSI 11~ to 14~.
    SequenceKey{kCsi, 11, '~', Ext(kF1)},
    SequenceKey{kCsi, 12, '~', Ext(kF1 + 1)},
    SequenceKey{kCsi, 13, '~', Ext(kF1 + 2)},
    SequenceKey{kCsi, 14, '~', Ext(kF1 + 3)},
    // VT220 and its heirs: F5 to F12 as CSI 15~, 17~ to 21~, 23~ and 24~ (16 and 22 unused).
    SequenceKey{kCsi, 15, '~', Ext(kF1 + 4)},
    SequenceKey{kCsi, 17, '~', Ext(kF1 + 5)},
    SequenceKey{kCsi, 18, '~', Ext(kF1 + 6)},
    SequenceKey{kCsi, 19, '~', Ext(kF1 + 7)},
    SequenceKey{kCsi, 20, '~', Ext(kF1 + 8)},
    SequenceKey{kCsi, 21, '~', Ext(kF1 + 9)},
    SequenceKey{kCsi, 23, '~', Ext(kF11)},
    SequenceKey{kCsi, 24, '~', Ext(kF12)},
    // linux console: F1 to F5 as ESC [ [ A to E.
    SequenceKey{kLinux, 0, 'A', Ext(kF1)},
    SequenceKey{kLinux, 0, 'B', Ext(kF1 + 1)},
    SequenceKey{kLinux, 0, 'C', Ext(kF1 + 2)},
    SequenceKey{kLinux, 0, 'D', Ext(kF1 + 3)},
    SequenceKey{kLinux, 0, 'E', Ext(kF1 + 4)},
    // rxvt: Shift+arrows as CSI a to d, Ctrl+arrows as SS3 a to d.
    SequenceKey{kCsi, 0, 'a', Ext(kUp)},
    SequenceKey{kCsi, 0, 'b', Ext(kDown)},
    SequenceKey{kCsi, 0, 'c', Ext(kRight)},
    SequenceKey{kCsi, 0, 'd', Ext(kLeft)},
    SequenceKey{kSs3, 0, 'a', Ext(kUp)},
    SequenceKey{kSs3, 0, 'b', Ext(kDown)},
    SequenceKey{kSs3, 0, 'c', Ext(kRight)},
    SequenceKey{kSs3, 0, 'd', Ext(kLeft)},
    // VT100 numeric keypad in application mode: SS3 M is Enter, SS3 j to y are * + , - . / 0-9.
    SequenceKey{kSs3, 0, 'M', Char('\r')},
    SequenceKey{kSs3, 0, 'j', Char('*')},
    SequenceKey{kSs3, 0, 'k', Char('+')},
    SequenceKey{kSs3, 0, 'l', Char(',')},
    SequenceKey{kSs3, 0, 'm', Char('-')},
    SequenceKey{kSs3, 0, 'n', Char('.')},
    SequenceKey{kSs3, 0, 'o', Char('/')},
    SequenceKey{kSs3, 0, 'p', Char('0')},
    SequenceKey{kSs3, 0, 'q', Char('1')},
    SequenceKey{kSs3, 0, 'r', Char('2')},
    SequenceKey{kSs3, 0, 's', Char('3')},
    SequenceKey{kSs3, 0, 't', Char('4')},
    SequenceKey{kSs3, 0, 'u', Char('5')},
    SequenceKey{kSs3, 0, 'v', Char('6')},
    SequenceKey{kSs3, 0, 'w', Char('7')},
    SequenceKey{kSs3, 0, 'x', Char('8')},
    SequenceKey{kSs3, 0, 'y', Char('9')},
};

// Scan codes of the PC keyboard by key, as Alt+key reports them.
constexpr const char* kAltRows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
constexpr std::uint8_t kAltRowStart[] = {16, 30, 44};

}  // namespace

std::optional<PcKey> KeyOfSequence(Introducer introducer, int number, char final) {
  for (const SequenceKey& entry : kSequences) {
    if (entry.introducer == introducer && entry.number == number && entry.final == final) {
      return entry.key;
    }
  }
  return std::nullopt;
}

std::optional<PcKey> AltKeyOf(unsigned char key) {
  int upper = std::toupper(key);
  for (std::size_t row = 0; row < std::size(kAltRows); ++row) {
    if (upper == 0) break;
    if (const char* at = std::strchr(kAltRows[row], upper)) {
      return Ext(static_cast<std::uint8_t>(kAltRowStart[row] + (at - kAltRows[row])));
    }
  }
  // Alt+1 to Alt+9 are 120 to 128, Alt+0 is 129, then "-" 130 and "=" 131.
  if (key >= '1' && key <= '9') return Ext(static_cast<std::uint8_t>(120 + (key - '1')));
  if (key == '0') return Ext(129);
  if (key == '-') return Ext(130);
  if (key == '=') return Ext(131);
  return std::nullopt;
}

}  // namespace tabulor
