#include "platform/ncurses_terminal.hpp"

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>

namespace tabulor {
namespace {

using Clock = std::chrono::steady_clock;

// The real terminal in a child process on a pseudo-terminal of its own. The child runs `body`,
// which reports lines through a pipe; the parent types, resizes and reads the reports, and
// keeps reading what the child sends to its terminal, so that no frame waits on a full buffer.
class TerminalChild {
 public:
  using Report = std::function<void(const std::string&)>;

  TerminalChild(int rows, int cols, const std::function<void(const Report&)>& body) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) std::abort();
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(cols);
    pid_ = ::forkpty(&master_, nullptr, nullptr, &size);
    if (pid_ == 0) {
      ::close(pipeFds[0]);
      ::setenv("TERM", "xterm-256color", 1);
      ::setenv("LANG", "C.UTF-8", 1);
      ::unsetenv("LC_ALL");
      ::unsetenv("LC_CTYPE");
      const int out = pipeFds[1];
      body([out](const std::string& line) {
        std::string text = line + "\n";
        if (::write(out, text.data(), text.size()) < 0) ::_exit(3);
      });
      ::_exit(0);
    }
    ::close(pipeFds[1]);
    reports_ = pipeFds[0];
  }
  ~TerminalChild() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    ::close(master_);
    ::close(reports_);
  }
  TerminalChild(const TerminalChild&) = delete;
  TerminalChild& operator=(const TerminalChild&) = delete;

  void Type(std::string_view bytes) {
    ASSERT_EQ(::write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  void Resize(int rows, int cols) {
    winsize size{};
    size.ws_row = static_cast<unsigned short>(rows);
    size.ws_col = static_cast<unsigned short>(cols);
    ASSERT_EQ(::ioctl(master_, TIOCSWINSZ, &size), 0);  // the child gets its SIGWINCH
  }

  // The next line the child reports within waitMs, or kNoReport.
  static constexpr const char* kNoReport = "(no report)";
  std::string NextReport(int waitMs) {
    auto deadline = Clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
      std::size_t end = reported_.find('\n');
      if (end != std::string::npos) {
        std::string line = reported_.substr(0, end);
        reported_.erase(0, end + 1);
        return line;
      }
      if (!Pump(deadline)) return kNoReport;
    }
  }
  // Everything the child sent to its terminal so far.
  const std::string& Output() const { return output_; }
  // Waits until the child has sent `text` to its terminal after everything seen so far;
  // false when it does not within waitMs.
  bool WaitForOutput(std::string_view text, int waitMs) {
    auto deadline = Clock::now() + std::chrono::milliseconds(waitMs);
    for (;;) {
      std::size_t found = output_.find(text, seen_);
      if (found != std::string::npos) {
        seen_ = found + text.size();
        return true;
      }
      if (!Pump(deadline)) return false;
    }
  }

 private:
  // Reads whatever comes first, the terminal output or a report; false once the deadline passed.
  bool Pump(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return false;
    pollfd waits[2] = {{master_, POLLIN, 0}, {reports_, POLLIN, 0}};
    if (::poll(waits, 2, static_cast<int>(left.count())) <= 0) return false;
    char bytes[4096];
    if ((waits[0].revents & POLLIN) != 0) {
      ssize_t count = ::read(master_, bytes, sizeof bytes);
      if (count > 0) output_.append(bytes, static_cast<std::size_t>(count));
    }
    if ((waits[1].revents & POLLIN) != 0) {
      ssize_t count = ::read(reports_, bytes, sizeof bytes);
      if (count > 0) reported_.append(bytes, static_cast<std::size_t>(count));
    }
    return true;
  }

  pid_t pid_ = -1;
  int master_ = -1;
  int reports_ = -1;
  std::string output_;
  std::size_t seen_ = 0;
  std::string reported_;
};

// The child's write(2) calls so far, as the kernel counts them.
long long WritesSoFar() {
  std::ifstream io("/proc/self/io");
  std::string name;
  long long value = 0;
  while (io >> name >> value) {
    if (name == "syscw:") return value;
  }
  return -1;
}

// A negative timeout has no end, as in every terminal: nothing but a key ends the wait.
TEST(NcursesTerminal, ANegativeTimeoutWaitsForAKey) {
  TerminalChild child(25, 80, [](const TerminalChild::Report& report) {
    NcursesTerminal terminal;
    report("waiting");
    report("key [" + terminal.WaitKeyWithin(Screen{}, -1) + "]");
  });
  ASSERT_EQ(child.NextReport(5000), "waiting");
  EXPECT_EQ(child.NextReport(500), TerminalChild::kNoReport) << "the wait ended without a key";
  child.Type("x");
  EXPECT_EQ(child.NextReport(5000), "key [x]");
}

TEST(NcursesTerminal, ATimeoutRunsOutWithoutAKey) {
  TerminalChild child(25, 80, [](const TerminalChild::Report& report) {
    NcursesTerminal terminal;
    auto started = Clock::now();
    std::string key = terminal.WaitKeyWithin(Screen{}, 150);
    auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started);
    report("key [" + key + "]");
    report(waited.count() >= 150 && waited.count() < 3000 ? "on time"
                                                          : std::to_string(waited.count()));
  });
  EXPECT_EQ(child.NextReport(5000), "key []");
  EXPECT_EQ(child.NextReport(5000), "on time");
}

// Whatever a frame holds, the terminal gets it in one write: a first frame, a small change, a
// beep with a change, and a frame in which every cell changed. An unchanged frame sends nothing,
// unless a beep waits to be heard.
TEST(NcursesTerminal, EachFrameIsOneWrite) {
  TerminalChild child(25, 80, [](const TerminalChild::Report& report) {
    // The frames of a run, each with the writes it took.
    auto run = [] {
      NcursesTerminal terminal;
      Screen screen;
      std::ostringstream writes;
      auto show = [&](const std::function<void()>& change) {
        change();
        long long before = WritesSoFar();
        terminal.Show(screen);
        writes << WritesSoFar() - before << ' ';
      };
      show([] {});
      show([&] { screen.At(2, 5).ch = 'x'; });
      show([&] {
        terminal.Beep();
        screen.At(24, 80).ch = 'y';
      });
      show([&] {
        for (int row = 1; row <= kScreenRows; ++row) {
          for (int col = 1; col <= kScreenColumns; ++col)
            screen.At(row, col) = Cell{196, static_cast<std::uint8_t>(col % 16), 7};
        }
      });
      show([] {});
      show([&] { terminal.Beep(); });
      return writes.str();
    };
    // The undefined-behaviour sanitizer writes to a pipe of its own the first time it checks a
    // type; the first run lets it, the second is counted.
    run();
    report(run());
  });
  EXPECT_EQ(child.NextReport(5000), "1 1 1 1 0 1 ");
}

// While the terminal is too small for the screen, what the keys answer cannot be seen: the
// keys typed then are dropped, and the first key after the screen is back is the first taken.
TEST(NcursesTerminal, KeysTypedWhileTheScreenCannotBeShownAreDropped) {
  TerminalChild child(25, 80, [](const TerminalChild::Report& report) {
    NcursesTerminal terminal;
    report("waiting");
    report("key [" + terminal.WaitKeyWithin(Screen{}, -1) + "]");
  });
  ASSERT_EQ(child.NextReport(5000), "waiting");
  child.Resize(20, 60);
  ASSERT_TRUE(child.WaitForOutput("Please enlarge the terminal to 80x24", 5000));
  child.Type("q\rn");
  EXPECT_EQ(child.NextReport(300), TerminalChild::kNoReport)
      << "a key was taken at the request to enlarge";
  child.Resize(25, 80);
  // The whole screen again, down to its last row.
  ASSERT_TRUE(child.WaitForOutput("\x1b[25;1H", 5000));
  child.Type("y");
  EXPECT_EQ(child.NextReport(5000), "key [y]");
}

// Row 25 is never used, so a terminal of 24 rows shows the whole screen, down to the last cell
// of row 24 (xterm wraps only at the next character); row 25 is not sent.
TEST(NcursesTerminal, TwentyFourRowsShowTheWholeScreen) {
  TerminalChild child(24, 80, [](const TerminalChild::Report& report) {
    NcursesTerminal terminal;
    Screen screen;
    screen.At(24, 79).ch = 'x';
    screen.At(24, 80).ch = 'y';
    screen.At(25, 1).ch = 'z';
    terminal.Show(screen);
    report("shown");
    terminal.WaitKeyWithin(screen, -1);
  });
  ASSERT_EQ(child.NextReport(5000), "shown");
  ASSERT_TRUE(child.WaitForOutput("\x1b[24;1H" + std::string(78, ' ') + "xy", 5000))
      << child.Output();
  EXPECT_EQ(child.Output().find("enlarge"), std::string::npos);
  EXPECT_EQ(child.Output().find('z'), std::string::npos) << "row 25 was sent";
  EXPECT_EQ(child.Output().find("\x1b[25;"), std::string::npos);
}

// NO_COLOR (no-color.org), set and not empty: no colour is sent, and the highlight is reverse
// video, as on a terminal without colours. Set but empty, it asks for nothing.
TEST(NcursesTerminal, NoColourKeepsTheTerminalsOwnColours) {
  struct Case {
    const char* noColor;
    bool coloured;
  };
  const Case cases[] = {{"1", false}, {"", true}, {nullptr, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.noColor == nullptr ? "unset" : std::string("NO_COLOR=") + c.noColor);
    TerminalChild child(25, 80, [&c](const TerminalChild::Report& report) {
      if (c.noColor != nullptr) {
        ::setenv("NO_COLOR", c.noColor, 1);
      } else {
        ::unsetenv("NO_COLOR");
      }
      NcursesTerminal terminal;
      Screen screen;
      screen.At(1, 1) = Cell{'D', 8, 7};
      screen.At(1, 2).ch = 'e';
      terminal.Show(screen);
      report("shown");
      terminal.WaitKeyWithin(screen, -1);
    });
    ASSERT_EQ(child.NextReport(5000), "shown");
    ASSERT_TRUE(child.WaitForOutput("e", 5000));
    // xterm-256color's colours: 3x/9x foregrounds and 4x/10x backgrounds.
    const std::regex colour("\x1b\\[(3|4|9|10)[0-9]m");
    EXPECT_EQ(std::regex_search(child.Output(), colour), c.coloured) << child.Output();
    if (!c.coloured) {
      EXPECT_NE(child.Output().find("\x1b[7mD"), std::string::npos) << child.Output();
    }
  }
}

}  // namespace
}  // namespace tabulor
