#include "platform/ncurses_terminal.hpp"

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string_view>
#include <type_traits>

#include "platform/cp437.hpp"
#include "platform/stop_signals.hpp"
#include "platform/utf8.hpp"

namespace tabulor {
namespace {

constexpr int kInput = STDIN_FILENO;
constexpr int kOutput = STDOUT_FILENO;
constexpr const char* kEnlarge = "Please enlarge the terminal to 80x25";

// Text palette order (blue, green, cyan, red, ...) against the curses order (red, green, ...).
constexpr short kPaletteToCurses[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                       COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

wchar_t Glyph(std::uint8_t code) {
  return static_cast<wchar_t>(DecodeUtf8(Cp437ToUtf8(code)));
}

// Without a UTF-8 locale curses cannot show the Unicode forms: the line drawing and arrows the
// program uses come from the terminal's alternate character set, other codes as "?".
chtype NarrowGlyph(std::uint8_t code) {
  switch (code) {
    case 0:
      return ' ';
    case 16:
      return '>';
    case 17:
      return '<';
    case 24:
      return ACS_UARROW;
    case 25:
      return ACS_DARROW;
    case 26:
      return ACS_RARROW;
    case 27:
      return ACS_LARROW;
    case 179:
      return ACS_VLINE;
    case 180:
      return ACS_RTEE;
    case 191:
      return ACS_URCORNER;
    case 192:
      return ACS_LLCORNER;
    case 193:
      return ACS_BTEE;
    case 194:
      return ACS_TTEE;
    case 195:
      return ACS_LTEE;
    case 196:
      return ACS_HLINE;
    case 197:
      return ACS_PLUS;
    case 217:
      return ACS_LRCORNER;
    case 218:
      return ACS_ULCORNER;
    default:
      return code >= 32 && code < 127 ? code : '?';
  }
}

// Called before every wait for a key, so it must cost next to nothing.
bool SameCells(const Screen& a, const Screen& b) {
  static_assert(std::has_unique_object_representations_v<Screen>);
  return std::memcmp(&a, &b, sizeof(Screen)) == 0;
}

// The terminfo strings that undo what curses set up, for the crash handler.
std::string ResetSequences() {
  std::string bytes;
  for (const char* name : {"sgr0", "cnorm", "rmcup"}) {
    char* value = tigetstr(const_cast<char*>(name));
    if (value != nullptr && value != reinterpret_cast<char*>(-1)) bytes += value;
  }
  return bytes;
}

bool HasCapability(const char* name) {
  char* value = tigetstr(const_cast<char*>(name));
  return value != nullptr && value != reinterpret_cast<char*>(-1) && *value != '\0';
}

// A terminal that cannot place the cursor would show the screens as one stream of text, and
// one the database does not know cannot be driven at all: the program refuses to start there.
void CheckTerminalType() {
  const char* type = std::getenv("TERM");
  if (type == nullptr || *type == '\0') {
    throw TerminalUnsuitable("TERM is not set; set it to the type of this terminal");
  }
  int status = 0;
  if (setupterm(nullptr, kOutput, &status) != OK) {
    throw TerminalUnsuitable("TERM=" + std::string(type) +
                             " is a terminal type this system does not know");
  }
  bool addressable = HasCapability("cup");
  del_curterm(cur_term);
  if (!addressable) {
    throw TerminalUnsuitable("TERM=" + std::string(type) +
                             " cannot place the cursor; a full-screen terminal is needed");
  }
}

}  // namespace

NcursesTerminal::NcursesTerminal() {
  // Only the character type: numbers are read and written the same in every locale.
  std::setlocale(LC_CTYPE, "");
  unicode_ = std::string_view(nl_langinfo(CODESET)) == "UTF-8";
  CheckTerminalType();
  termios modes{};
  bool haveModes = ::tcgetattr(kInput, &modes) == 0;
  // Before curses starts, so that it keeps our handlers instead of installing its own.
  InstallStopSignals();
  curses_ = newterm(nullptr, stdout, stdin);
  if (curses_ == nullptr) {
    RemoveStopSignals();
    throw std::runtime_error("cannot start the terminal (is TERM set?)");
  }
  set_term(curses_);
  running_ = true;
  keepsLastFrame_ = !HasCapability("smcup") || !HasCapability("rmcup");
  raw();
  noecho();
  nonl();
  meta(stdscr, TRUE);
  keypad(stdscr, FALSE);
  intrflush(stdscr, FALSE);
  typeahead(-1);  // a pending key must not cut a frame short
  curs_set(0);
  if (has_colors()) {
    start_color();
    colours_ = COLORS >= 16 ? ColourMode::kSixteen : ColourMode::kEight;
  }
  if (haveModes) SetCrashRestore(kOutput, ResetSequences(), kInput, modes);
  Resize();
}

NcursesTerminal::~NcursesTerminal() {
  Stop();
}

void NcursesTerminal::Stop() {
  if (!running_) return;
  running_ = false;
  curs_set(1);
  endwin();
  delscreen(curses_);
  curses_ = nullptr;
  RemoveStopSignals();
}

std::string NcursesTerminal::WaitKeyWithin(const Screen& screen, int timeoutMs) {
  return NextKey(screen, timeoutMs < 0 ? 0 : timeoutMs);
}

std::string NcursesTerminal::WaitKey(const Screen& screen) {
  return NextKey(screen, -1);
}

std::string NcursesTerminal::NextKey(const Screen& screen, int timeoutMs) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  for (;;) {
    TakeSignals();
    Present(screen);
    if (decoder_.HasKey()) return decoder_.NextKey();
    int wait = -1;
    if (timeoutMs >= 0) {
      auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0 && !decoder_.Pending()) return "";
      wait = static_cast<int>(std::max<decltype(left)>(left, 0));
    }
    // Half a sequence waits only as long as it takes to tell a lone Escape from it.
    if (decoder_.Pending()) wait = KeyDecoder::kEscapeWaitMs;
    ReadInput(wait);
  }
}

void NcursesTerminal::TakeSignals() {
  if (!running_) throw RunStopped("the terminal was given back");
  if (int signal_number = StopSignal()) {
    throw RunStopped("ended by " + SignalName(signal_number), signal_number);
  }
  if (TakeContinued()) {
    // Whoever had the terminal while the program was stopped left it in their own modes and
    // with their own text: curses sets its modes again at the next update, and everything is
    // drawn afresh.
    endwin();
    Resize();
  }
  if (TakeResize()) Resize();
}

void NcursesTerminal::Beep() {
  if (running_) beep();
}

void NcursesTerminal::Show(const Screen& screen) {
  if (running_) Present(screen);
}

void NcursesTerminal::DiscardTypeahead() {
  if (!running_) return;
  ::tcflush(kInput, TCIFLUSH);
  decoder_ = KeyDecoder{};
}

void NcursesTerminal::ReadInput(int timeoutMs) {
  using Clock = std::chrono::steady_clock;
  auto started = Clock::now();
  std::array<pollfd, 2> waits{{{kInput, POLLIN, 0}, {WakeFd(), POLLIN, 0}}};
  int ready = ::poll(waits.data(), waits[1].fd >= 0 ? 2 : 1, timeoutMs);
  if (ready > 0 && (waits[1].revents & POLLIN) != 0) DrainWake();
  const short input = waits[0].revents;
  if (ready > 0 && (input & POLLIN) != 0) {
    unsigned char bytes[256];
    ssize_t count = ::read(kInput, bytes, sizeof bytes);
    if (count > 0) {
      for (ssize_t i = 0; i < count; ++i) {
        decoder_.Add(bytes[i]);
      }
      return;
    }
    // End of input: the terminal is gone, and every further read would return at once.
    if (count == 0 || (errno != EINTR && errno != EAGAIN)) {
      throw RunStopped("the terminal hung up", SIGHUP);
    }
  } else if (ready > 0 && input != 0) {
    throw RunStopped("the terminal hung up", SIGHUP);
  }
  auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started);
  decoder_.Idle(static_cast<int>(waited.count()));
}

void NcursesTerminal::Resize() {
  winsize size{};
  if (::ioctl(kOutput, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0 &&
      (size.ws_row != LINES || size.ws_col != COLS)) {
    resizeterm(size.ws_row, size.ws_col);
  }
  tooSmall_ = LINES < kScreenRows || COLS < kScreenColumns;
  shownValid_ = false;
  attrset(A_NORMAL);
  erase();
  clearok(curscr, TRUE);
  if (tooSmall_) {
    mvaddnstr(0, 0, kEnlarge, COLS);
    refresh();
  }
}

void NcursesTerminal::Present(const Screen& screen) {
  if (tooSmall_) return;
  if (shownValid_ && SameCells(screen, shown_)) return;
  for (const CellRun& run : shownValid_ ? ChangedRuns(shown_, screen) : WholeScreen()) {
    DrawRun(screen, run);
  }
  wnoutrefresh(stdscr);
  doupdate();
  shown_ = screen;
  shownValid_ = true;
}

void NcursesTerminal::DrawRun(const Screen& screen, const CellRun& run) {
  std::array<cchar_t, kScreenColumns> cells{};
  std::array<chtype, kScreenColumns + 1> narrow{};
  for (int i = 0; i < run.length; ++i) {
    const Cell& cell = screen.At(run.row, run.col + i);
    attr_t attributes = A_NORMAL;
    short pair = 0;
    if (colours_ == ColourMode::kNone) {
      // Without colours the light-background cells (the highlight) are shown reversed.
      if ((cell.bg & 7) == 7) attributes = A_REVERSE;
    } else {
      pair = PairOf(cell.fg, cell.bg);
    }
    std::size_t at = static_cast<std::size_t>(i);
    if (unicode_) {
      wchar_t text[2] = {Glyph(cell.ch), L'\0'};
      setcchar(&cells[at], text, attributes, pair, nullptr);
    } else {
      narrow[at] = NarrowGlyph(cell.ch) | attributes | COLOR_PAIR(pair);
    }
  }
  if (unicode_) {
    mvadd_wchnstr(run.row - 1, run.col - 1, cells.data(), run.length);
  } else {
    mvaddchnstr(run.row - 1, run.col - 1, narrow.data(), run.length);
  }
}

short NcursesTerminal::PairOf(std::uint8_t fg, std::uint8_t bg) {
  std::size_t index = std::size_t{fg & 15u} * 16 + (bg & 15u);
  if (pairs_[index] != 0) return pairs_[index];
  if (nextPair_ >= COLOR_PAIRS) return 0;
  // With eight colours dark grey becomes black: normal text is light grey on black and the
  // highlight black on light grey.
  auto curses = [&](std::uint8_t colour) {
    short base = kPaletteToCurses[colour & 7];
    return static_cast<short>(colours_ == ColourMode::kSixteen && (colour & 8) ? base + 8 : base);
  };
  init_pair(nextPair_, curses(fg), curses(bg));
  pairs_[index] = nextPair_;
  return nextPair_++;
}

}  // namespace tabulor
