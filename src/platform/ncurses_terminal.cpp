#include "platform/ncurses_terminal.hpp"

#include <poll.h>
#include <sys/ioctl.h>
#include <term.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/stop_signals.hpp"

namespace tabulor {
namespace {

constexpr int kInput = STDIN_FILENO;
constexpr int kOutput = STDOUT_FILENO;
// Row 25 is never used: a terminal of 24 rows shows the whole screen.
constexpr int kRowsNeeded = kScreenRows - 1;
constexpr std::string_view kEnlarge = "Please enlarge the terminal to 80x24";
// The types offered instead of one the system does not know, the likeliest first.
constexpr std::array<const char*, 3> kKnownTypes = {"xterm-256color", "xterm", "vt100"};
// ESC [ row ; column H, counted from 1.
constexpr std::string_view kAnsiMoveTo = "\x1b[%i%p1%d;%p2%dH";

// A string capability of the terminal (a terminfo variable of term.h), or nullptr where the
// terminal has none: absent, cancelled or empty.
const char* Have(const char* value) {
  if (value == nullptr || value == reinterpret_cast<const char*>(-1) || *value == '\0') {
    return nullptr;
  }
  return value;
}

std::string Bytes(const char* value) {
  return WithoutPadding(Have(value));
}

// The character set the environment names for text, as the C library would choose it from
// LC_ALL, LC_CTYPE and LANG; asked of the environment rather than of setlocale, which would
// read the locale files for an answer it already holds.
bool LocaleIsUtf8() {
  for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') continue;
    std::string_view locale(value);
    std::size_t dot = locale.find('.');
    if (dot == std::string_view::npos) return false;
    std::string codeset;
    for (char c : locale.substr(dot + 1, locale.find('@') - dot - 1)) {
      if (c != '-') codeset += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return codeset == "utf8";
  }
  return false;
}

// The terminfo strings that undo what the start set up, for the crash handler.
std::string ResetSequences() {
  return Bytes(exit_attribute_mode) + Bytes(cursor_normal) + Bytes(exit_ca_mode);
}

// How to start with a type the terminal database has, to try in place of an unknown one.
std::string KnownTypeHint() {
  for (const char* type : kKnownTypes) {
    int status = 0;
    if (setupterm(type, kOutput, &status) == 0) {
      del_curterm(cur_term);
      return "run TERM=" + std::string(type) + " tabulor, or export TERM=" + type + " first";
    }
  }
  return "set TERM to a type that infocmp knows (the package ncurses-term has more)";
}

// A terminal that cannot place the cursor would show the screens as one stream of text, and
// one the database does not know cannot be driven at all: the program refuses to start there.
// Leaves the terminal's description loaded.
void LoadTerminalType() {
  const char* type = std::getenv("TERM");
  if (type == nullptr || *type == '\0') {
    throw TerminalUnsuitable("TERM is not set; set it to the type of this terminal",
                             KnownTypeHint());
  }
  int status = 0;
  if (setupterm(nullptr, kOutput, &status) != 0) {
    const std::string why = "TERM=" + std::string(type) + " is a type this system does not know";
    throw TerminalUnsuitable(why, KnownTypeHint());
  }
  if (Have(cursor_address) == nullptr) {
    del_curterm(cur_term);
    throw TerminalUnsuitable("TERM=" + std::string(type) +
                             " cannot place the cursor; a full-screen terminal is needed");
  }
}

// Colours by the terminal's numbers, from the ANSI capabilities or the older ones, which number
// red and blue the other way round.
void ReadColours(TerminalCodes& codes) {
  const char* foreground = Have(set_a_foreground);
  const char* background = Have(set_a_background);
  bool ansi = foreground != nullptr && background != nullptr;
  if (!ansi) {
    foreground = Have(set_foreground);
    background = Have(set_background);
  }
  int count = max_colors;
  if (foreground == nullptr || background == nullptr || count < 8) return;
  codes.colours = count >= 16 ? TerminalCodes::Colours::kSixteen : TerminalCodes::Colours::kEight;
  auto colour = [ansi](const char* capability) {
    return [ansi, format = std::string(capability)](int number) {
      constexpr std::array<int, 8> kRedBlueSwapped = {0, 4, 2, 6, 1, 5, 3, 7};
      if (!ansi) number = kRedBlueSwapped[number & 7] + (number & 8);
      return WithoutPadding(tiparm(format.c_str(), number));
    };
  };
  codes.foreground = colour(foreground);
  codes.background = colour(background);
}

// NO_COLOR of no-color.org: set and not empty.
bool ColoursDeclined() {
  const char* value = std::getenv("NO_COLOR");
  return value != nullptr && *value != '\0';
}

TerminalCodes ReadTerminalCodes(bool unicode) {
  TerminalCodes codes;
  if (!ColoursDeclined()) ReadColours(codes);
  codes.normal = Bytes(exit_attribute_mode);
  codes.reverse =
      Bytes(Have(enter_reverse_mode) != nullptr ? enter_reverse_mode : enter_standout_mode);
  std::string cup = cursor_address;
  if (cup == kAnsiMoveTo) {
    // What nearly every terminal has; a terminfo expansion per run would cost more than the
    // rest of a frame.
    codes.moveTo = [](int row, int col, std::string& out) {
      char bytes[32] = {'\x1b', '['};
      char* end = std::to_chars(bytes + 2, bytes + 14, row + 1).ptr;
      *end++ = ';';
      end = std::to_chars(end, bytes + 30, col + 1).ptr;
      *end++ = 'H';
      out.append(bytes, end);
    };
  } else {
    codes.moveTo = [cup](int row, int col, std::string& out) {
      out += WithoutPadding(tiparm(cup.c_str(), row, col));
    };
  }
  if (Have(enter_insert_mode) != nullptr && Have(exit_insert_mode) != nullptr) {
    codes.insertOn = Bytes(enter_insert_mode);
    codes.insertOff = Bytes(exit_insert_mode);
  }
  codes.unicode = unicode;
  if (!unicode && Have(enter_alt_charset_mode) != nullptr) {
    codes.lineDrawingOn = Bytes(enter_alt_charset_mode);
    codes.lineDrawingOff = Bytes(exit_alt_charset_mode);
    // Pairs of a line-drawing letter and the character this terminal shows it with.
    std::string pairs = Bytes(acs_chars);
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2) {
      auto letter = static_cast<unsigned char>(pairs[i]);
      if (letter < codes.lineDrawing.size()) codes.lineDrawing[letter] = pairs[i + 1];
    }
  }
  return codes;
}

}  // namespace

NcursesTerminal::NcursesTerminal() {
  unicode_ = LocaleIsUtf8();
  LoadTerminalType();
  haveModes_ = ::tcgetattr(kInput, &modes_) == 0;
  InstallStopSignals();
  keepsLastFrame_ = Have(enter_ca_mode) == nullptr || Have(exit_ca_mode) == nullptr;
  takeOver_ = Bytes(enter_ca_mode) + (unicode_ ? "" : Bytes(ena_acs)) + Bytes(cursor_invisible);
  giveBack_ = Bytes(cursor_normal) + Bytes(exit_ca_mode);
  clear_ =
      Have(clear_screen) != nullptr ? Bytes(clear_screen) : Bytes(cursor_home) + Bytes(clr_eos);
  clearLine_ = Bytes(clr_eol);
  bell_ = Bytes(Have(bell) != nullptr ? bell : flash_screen);
  frame_.emplace(ReadTerminalCodes(unicode_));
  if (haveModes_) SetCrashRestore(kOutput, ResetSequences(), kInput, modes_);
  running_ = true;
  TakeOver();
}

NcursesTerminal::~NcursesTerminal() {
  Stop();
}

void NcursesTerminal::Stop() {
  if (!running_) return;
  running_ = false;
  frame_->AppendNormal(pending_);
  // Where the last frame stays, the shell goes on below it.
  if (keepsLastFrame_) {
    frame_->Codes().moveTo(rows_ - 1, 0, pending_);
    pending_ += clearLine_;
  }
  pending_ += giveBack_;
  Flush();
  if (haveModes_) ::tcsetattr(kInput, TCSADRAIN, &modes_);
  del_curterm(cur_term);
  RemoveStopSignals();
}

void NcursesTerminal::TakeOver() {
  if (haveModes_) {
    termios raw = modes_;
    raw.c_iflag &= ~static_cast<tcflag_t>(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR |
                                          ICRNL | IXON | IXOFF);
    // The frames place every run themselves: no byte needs the output processing of the tty.
    raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    raw.c_lflag |= NOFLSH;
    raw.c_cflag = (raw.c_cflag & ~static_cast<tcflag_t>(CSIZE | PARENB)) | CS8;
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    ::tcsetattr(kInput, TCSADRAIN, &raw);
  }
  pending_ += takeOver_;
  Resize();
}

std::string NcursesTerminal::WaitKeyWithin(const Screen& screen, int timeoutMs) {
  return NextKey(screen, timeoutMs);
}

std::string NcursesTerminal::WaitKey(const Screen& screen) {
  return NextKey(screen, -1);
}

std::string NcursesTerminal::NextKey(const Screen& screen, int timeoutMs) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(std::max(timeoutMs, 0));
  bool presented = false;
  for (;;) {
    TakeSignals();
    // The screen cannot change while the key is awaited: it is sent again only when the
    // terminal lost it (a resize, or a stop and continue).
    if (!presented || !shownValid_) Present(screen);
    presented = true;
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
    // with their own text: the modes are set again and everything is drawn afresh.
    frame_->Forget();
    TakeOver();
  }
  if (TakeResize()) Resize();
}

void NcursesTerminal::Beep() {
  // Sent with the next frame, which the wait for the next key brings at once.
  if (running_) pending_ += bell_;
}

void NcursesTerminal::Show(const Screen& screen) {
  if (running_) Present(screen);
}

void NcursesTerminal::DiscardTypeahead() {
  if (running_) Discard();
}

void NcursesTerminal::Discard() {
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
      // Keys typed at the request to enlarge the terminal were typed blind.
      if (tooSmall_) return;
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
  if (::ioctl(kOutput, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    rows_ = size.ws_row;
    columns_ = size.ws_col;
  }
  const bool wasTooSmall = tooSmall_;
  tooSmall_ = rows_ < kRowsNeeded || columns_ < kScreenColumns;
  // Keys not yet taken when the screen disappears, and those typed until it is back, were
  // typed without seeing what they answer.
  if (tooSmall_ != wasTooSmall) Discard();
  // Where writing the last cell scrolls the terminal, that cell is never written.
  bool lastCellScrolls = auto_right_margin && !eat_newline_glitch;
  bool lastCellIsOurs = rows_ <= kScreenRows && columns_ == kScreenColumns;
  if (lastCellScrolls && lastCellIsOurs) {
    frame_->SetUnwritableCell(rows_, kScreenColumns);
  } else {
    frame_->SetUnwritableCell(0, 0);
  }
  shownValid_ = false;
  frame_->AppendNormal(pending_);
  pending_ += clear_;
  if (tooSmall_) {
    frame_->Codes().moveTo(0, 0, pending_);
    pending_ += kEnlarge.substr(0, static_cast<std::size_t>(columns_));
    Flush();
  }
}

void NcursesTerminal::Present(const Screen& screen) {
  // On a terminal of 24 rows the unused row 25 is not sent: it would land on row 24.
  auto onTerminal = [this](std::vector<CellRun> runs) {
    std::erase_if(runs, [this](const CellRun& run) { return run.row > rows_; });
    return runs;
  };
  if (!tooSmall_ && !shownValid_) {
    frame_->Append(screen, onTerminal(WholeScreen()), pending_);
    shown_ = screen;
    shownValid_ = true;
  } else if (!tooSmall_) {
    // A key touches little of the screen: only what changed is sent, and copied to the frame
    // shown, so that a key reads each screen once and writes only its changes.
    std::vector<CellRun> runs = onTerminal(ChangedRuns(shown_, screen));
    frame_->Append(screen, runs, pending_);
    for (const CellRun& run : runs) {
      std::copy_n(&screen.At(run.row, run.col), run.length, &shown_.At(run.row, run.col));
    }
  }
  Flush();
}

void NcursesTerminal::Flush() {
  std::size_t sent = 0;
  while (sent < pending_.size()) {
    ssize_t count = ::write(kOutput, pending_.data() + sent, pending_.size() - sent);
    if (count > 0) {
      sent += static_cast<std::size_t>(count);
    } else if (count < 0 && errno == EINTR) {
      // A noted signal; the frame is finished first.
      continue;
    } else if (count < 0 && errno == EAGAIN) {
      // Output left non-blocking by whoever had the terminal: wait until it takes more.
      pollfd wait{kOutput, POLLOUT, 0};
      if (::poll(&wait, 1, -1) < 0 && errno != EINTR) break;
    } else {
      // The terminal is gone; reading the keys will say so.
      break;
    }
  }
  pending_.clear();
}

}  // namespace tabulor
