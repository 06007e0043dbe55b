#include "platform/stop_signals.hpp"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>

namespace tabulor {
namespace {

// Every signal whose default action ends the process (signal(7)), but for the faults
// (kCrashSignals) and SIGXFSZ: each is an outside request to end the run. SIGKILL cannot be
// caught; the real-time signals are added from SIGRTMIN to SIGRTMAX, the ones below SIGRTMIN
// being the C library's own.
constexpr std::array kFixedStopSignals{
    SIGTERM,   SIGHUP, SIGINT,  SIGQUIT,   SIGPIPE, SIGALRM, SIGUSR1,
    SIGUSR2,   SIGIO,  SIGPROF, SIGVTALRM, SIGXCPU, SIGPWR,
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
};
// What a fault of the program raises; SIGTRAP, a breakpoint instruction run without a debugger.
constexpr std::array kCrashSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGSYS, SIGTRAP};
constexpr std::size_t kMostHandled = 128;

volatile std::sig_atomic_t stopSignal = 0;
volatile std::sig_atomic_t resized = 0;
volatile std::sig_atomic_t continued = 0;
volatile std::sig_atomic_t crashRestoreReady = 0;
volatile std::sig_atomic_t wakeWriteFd = -1;
int wakeReadFd = -1;

// Written before crashRestoreReady is set, read only by the crash handler.
struct CrashRestore {
  int fd = -1;
  int ttyFd = -1;
  termios modes{};
  std::array<char, 256> bytes{};
  std::size_t length = 0;
};
CrashRestore crashRestore;

struct Previous {
  int signal = 0;
  struct sigaction action {};
};
std::array<Previous, kMostHandled> previous;
std::size_t previousCount = 0;
bool installed = false;

// A stack of its own, so that a stack overflow still restores the terminal.
alignas(16) std::array<char, std::size_t{64} * 1024> crashStack;
stack_t previousStack{};

// write(2) is async-signal-safe; errno is the interrupted code's.
void Wake() {
  int saved = errno;
  if (wakeWriteFd >= 0) {
    ssize_t ignored = ::write(wakeWriteFd, "", 1);
    (void)ignored;
  }
  errno = saved;
}

void OnStop(int signal_number) {
  stopSignal = signal_number;
  Wake();
}
void OnResize(int) {
  resized = 1;
  Wake();
}
void OnContinue(int) {
  continued = 1;
  Wake();
}

void OnCrash(int signal_number, siginfo_t* info, void*) {
  // Sent by another process (kill -SEGV), not raised by a fault here: a request to end.
  if (info != nullptr && info->si_code <= 0 && info->si_pid != ::getpid()) {
    OnStop(signal_number);
    return;
  }
  if (crashRestoreReady) {
    crashRestoreReady = 0;
    // write(2) and tcsetattr(3) are async-signal-safe; nothing else runs here.
    ssize_t ignored = ::write(crashRestore.fd, crashRestore.bytes.data(), crashRestore.length);
    (void)ignored;
    ::tcsetattr(crashRestore.ttyFd, TCSANOW, &crashRestore.modes);
  }
  // The default action ends the process on the re-raised signal once it is delivered; a fault
  // would also recur on its instruction.
  struct sigaction defaults {};
  defaults.sa_handler = SIG_DFL;
  sigemptyset(&defaults.sa_mask);
  ::sigaction(signal_number, &defaults, nullptr);
  ::raise(signal_number);
}

void Handle(int signal_number, const struct sigaction& action) {
  if (previousCount == previous.size()) return;
  Previous& slot = previous[previousCount];
  slot.signal = signal_number;
  if (::sigaction(signal_number, &action, &slot.action) == 0) ++previousCount;
}

void Handle(int signal_number, void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  Handle(signal_number, action);
}

}  // namespace

void InstallStopSignals() {
  if (installed) return;
  installed = true;
  stopSignal = 0;
  resized = 0;
  continued = 0;
  previousCount = 0;

  int ends[2];
  if (::pipe2(ends, O_NONBLOCK | O_CLOEXEC) == 0) {
    wakeReadFd = ends[0];
    wakeWriteFd = ends[1];
  }

  stack_t stack{};
  stack.ss_sp = crashStack.data();
  stack.ss_size = crashStack.size();
  ::sigaltstack(&stack, &previousStack);

  // No SA_RESTART: a blocking call ends with EINTR, and its caller sees StopSignal.
  for (int signal_number : kFixedStopSignals) {
    Handle(signal_number, OnStop, 0);
  }
  for (int signal_number = SIGRTMIN; signal_number <= SIGRTMAX; ++signal_number) {
    Handle(signal_number, OnStop, 0);
  }
  Handle(SIGXFSZ, SIG_IGN, 0);
  Handle(SIGWINCH, OnResize, SA_RESTART);
  Handle(SIGCONT, OnContinue, SA_RESTART);
  for (int signal_number : kCrashSignals) {
    struct sigaction action {};
    action.sa_sigaction = OnCrash;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_NODEFER;
    Handle(signal_number, action);
  }
}

void SetCrashRestore(int fd, std::string_view resetBytes, int ttyFd, const termios& modes) {
  crashRestoreReady = 0;
  crashRestore.fd = fd;
  crashRestore.ttyFd = ttyFd;
  crashRestore.modes = modes;
  crashRestore.length = std::min(resetBytes.size(), crashRestore.bytes.size());
  std::memcpy(crashRestore.bytes.data(), resetBytes.data(), crashRestore.length);
  crashRestoreReady = 1;
}

void RemoveStopSignals() {
  if (!installed) return;
  installed = false;
  crashRestoreReady = 0;
  for (std::size_t i = previousCount; i-- > 0;) {
    const Previous& slot = previous[i];
    ::sigaction(slot.signal, &slot.action, nullptr);
  }
  previousCount = 0;
  ::sigaltstack(&previousStack, nullptr);
  if (wakeReadFd >= 0) {
    int writeEnd = wakeWriteFd;
    wakeWriteFd = -1;
    ::close(writeEnd);
    ::close(wakeReadFd);
    wakeReadFd = -1;
  }
}

int StopSignal() {
  return stopSignal;
}

bool TakeResize() {
  if (!resized) return false;
  resized = 0;
  return true;
}

bool TakeContinued() {
  if (!continued) return false;
  continued = 0;
  return true;
}

int WakeFd() {
  return wakeReadFd;
}

void DrainWake() {
  if (wakeReadFd < 0) return;
  char bytes[64];
  while (::read(wakeReadFd, bytes, sizeof bytes) > 0) {
  }
}

std::string SignalName(int signal_number) {
  if (signal_number >= SIGRTMIN && signal_number <= SIGRTMAX) {
    return signal_number == SIGRTMIN ? "SIGRTMIN"
                                     : "SIGRTMIN+" + std::to_string(signal_number - SIGRTMIN);
  }
  if (const char* abbreviation = ::sigabbrev_np(signal_number)) {
    return std::string("SIG") + abbreviation;
  }
  return "signal " + std::to_string(signal_number);
}

}  // namespace tabulor
