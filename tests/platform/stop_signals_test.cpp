// The signals of a run on a real terminal: every one whose default action ends the process is
// caught, so the terminal is given back and the unsaved work rescued.
#include "platform/stop_signals.hpp"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <string>
#include <vector>

namespace tabulor {
namespace {

enum class Handling {
  kStop,   // noted; the program ends at its next wait, with its rescue
  kCrash,  // raised by a fault: the terminal reset is written and the process ends by it
};

struct SignalCase {
  int signal;
  Handling handling;
};

// signal(7): the standard signals whose default action is Term or Core, but SIGKILL (cannot be
// caught) and SIGXFSZ (ignored, so a write beyond the file-size limit fails with EFBIG); then
// every real-time signal the C library leaves to programs.
std::vector<SignalCase> EndingSignals() {
  std::vector<SignalCase> cases = {
      {SIGHUP, Handling::kStop},   {SIGINT, Handling::kStop},    {SIGQUIT, Handling::kStop},
      {SIGILL, Handling::kCrash},  {SIGTRAP, Handling::kCrash},  {SIGABRT, Handling::kCrash},
      {SIGBUS, Handling::kCrash},  {SIGFPE, Handling::kCrash},   {SIGUSR1, Handling::kStop},
      {SIGSEGV, Handling::kCrash}, {SIGUSR2, Handling::kStop},   {SIGPIPE, Handling::kStop},
      {SIGALRM, Handling::kStop},  {SIGTERM, Handling::kStop},   {SIGSTKFLT, Handling::kStop},
      {SIGXCPU, Handling::kStop},  {SIGVTALRM, Handling::kStop}, {SIGPROF, Handling::kStop},
      {SIGIO, Handling::kStop},    {SIGPWR, Handling::kStop},    {SIGSYS, Handling::kCrash},
  };
  for (int signal_number = SIGRTMIN; signal_number <= SIGRTMAX; ++signal_number) {
    cases.push_back({signal_number, Handling::kStop});
  }
  return cases;
}

// Whether the signal's default action ends a process, seen in a child that receives it (with
// no core file written).
bool EndsAProcessByDefault(int signal_number) {
  pid_t child = ::fork();
  if (child == 0) {
    rlimit none{};
    ::setrlimit(RLIMIT_CORE, &none);
    ::signal(signal_number, SIG_DFL);
    sigset_t all;
    sigemptyset(&all);
    ::sigprocmask(SIG_SETMASK, &all, nullptr);
    ::raise(signal_number);
    _exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, WUNTRACED);
  if (WIFSTOPPED(status)) {  // SIGSTOP, SIGTSTP, SIGTTIN, SIGTTOU stop it instead
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    return false;
  }
  return WIFSIGNALED(status) && WTERMSIG(status) == signal_number;
}

// The table holds every signal that ends a process by default and that a program may catch,
// so a signal left out of it, and so out of the handling, is seen here.
TEST(StopSignals, TheTableHoldsEverySignalThatEndsAProcessByDefault) {
  std::vector<SignalCase> table = EndingSignals();
  for (int signal_number = 1; signal_number <= SIGRTMAX; ++signal_number) {
    if (signal_number == SIGKILL || signal_number == SIGXFSZ) continue;
    // The C library keeps the signals between the standard ones and SIGRTMIN for itself.
    if (signal_number > SIGSYS && signal_number < SIGRTMIN) continue;
    bool listed = std::any_of(table.begin(), table.end(),
                              [&](const SignalCase& c) { return c.signal == signal_number; });
    EXPECT_EQ(listed, EndsAProcessByDefault(signal_number)) << SignalName(signal_number);
  }
}

// Each signal sent by another process while the program waits: the wait ends at once (the wake
// descriptor) and StopSignal names it; the faults' signals too, since nothing failed here.
TEST(StopSignals, EverySignalFromOutsideIsNotedAsAStop) {
  for (const SignalCase& c : EndingSignals()) {
    SCOPED_TRACE(SignalName(c.signal));
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      InstallStopSignals();
      ssize_t ignored = ::write(ready[1], "r", 1);
      (void)ignored;
      // What a wait of the program does: poll until a key or a signal.
      for (int slice = 0; slice < 200 && StopSignal() == 0; ++slice) {
        pollfd wake{WakeFd(), POLLIN, 0};
        ::poll(&wake, 1, 10);
      }
      _exit(StopSignal() == c.signal ? 0 : 1);
    }
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ::close(ready[0]);
    ::close(ready[1]);
    ASSERT_EQ(::kill(child, c.signal), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << (WIFSIGNALED(status) ? "ended by " + SignalName(WTERMSIG(status)) : "not noted");
  }
}

// A fault of the program itself (the signal raised by its own code): the terminal's reset bytes
// are written and the process ends by the same signal. SIGTRAP left the terminal raw.
TEST(StopSignals, AFaultWritesTheTerminalResetAndEndsByItsSignal) {
  for (const SignalCase& c : EndingSignals()) {
    if (c.handling != Handling::kCrash) continue;
    SCOPED_TRACE(SignalName(c.signal));
    int reset[2];
    ASSERT_EQ(::pipe(reset), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      rlimit none{};
      ::setrlimit(RLIMIT_CORE, &none);
      InstallStopSignals();
      SetCrashRestore(reset[1], "\x1b[?1049l", -1, termios{});
#if defined(__x86_64__) || defined(__i386__)
      if (c.signal == SIGTRAP) asm volatile("int3");  // as a breakpoint left in the code would
#endif
      ::raise(c.signal);
      _exit(0);
    }
    ::close(reset[1]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    char bytes[16] = {};
    ssize_t length = ::read(reset[0], bytes, sizeof bytes);
    ::close(reset[0]);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal);
    EXPECT_EQ(std::string(bytes, length > 0 ? static_cast<std::size_t>(length) : 0), "\x1b[?1049l");
  }
}

}  // namespace
}  // namespace tabulor
