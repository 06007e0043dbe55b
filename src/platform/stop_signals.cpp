#include "platform/stop_signals.hpp"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstring>

namespace tabulor {
namespace {

constexpr std::array kStopSignals{SIGTERM, SIGHUP, SIGINT};
constexpr std::array kCrashSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int kHandled = static_cast<int>(kStopSignals.size() + kCrashSignals.size()) + 1;

volatile std::sig_atomic_t stopSignal = 0;
volatile std::sig_atomic_t resized = 0;
volatile std::sig_atomic_t crashRestoreReady = 0;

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
std::array<Previous, kHandled> previous;
int previousCount = 0;
bool installed = false;

// A stack of its own, so that a stack overflow still restores the terminal.
alignas(16) std::array<char, std::size_t{64} * 1024> crashStack;
stack_t previousStack{};

void OnStop(int signal_number) {
  stopSignal = signal_number;
}
void OnResize(int) {
  resized = 1;
}

void OnCrash(int signal_number) {
  if (crashRestoreReady) {
    crashRestoreReady = 0;
    // write(2) and tcsetattr(3) are async-signal-safe; nothing else runs here.
    ssize_t ignored = ::write(crashRestore.fd, crashRestore.bytes.data(), crashRestore.length);
    (void)ignored;
    ::tcsetattr(crashRestore.ttyFd, TCSANOW, &crashRestore.modes);
  }
  // SA_RESETHAND has put back the default action: the re-raised signal ends the process once
  // this handler returns (a fault would also recur on its instruction).
  ::raise(signal_number);
}

void Handle(int signal_number, void (*handler)(int), int flags) {
  Previous& slot = previous[static_cast<std::size_t>(previousCount++)];
  slot.signal = signal_number;
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  ::sigaction(signal_number, &action, &slot.action);
}

}  // namespace

void InstallStopSignals() {
  if (installed) return;
  installed = true;
  stopSignal = 0;
  resized = 0;
  previousCount = 0;

  stack_t stack{};
  stack.ss_sp = crashStack.data();
  stack.ss_size = crashStack.size();
  ::sigaltstack(&stack, &previousStack);

  for (int signal_number : kStopSignals) {
    Handle(signal_number, OnStop, SA_RESTART);
  }
  Handle(SIGWINCH, OnResize, SA_RESTART);
  for (int signal_number : kCrashSignals) {
    Handle(signal_number, OnCrash, SA_RESETHAND | SA_ONSTACK | SA_NODEFER);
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
  for (int i = previousCount - 1; i >= 0; --i) {
    const Previous& slot = previous[static_cast<std::size_t>(i)];
    ::sigaction(slot.signal, &slot.action, nullptr);
  }
  previousCount = 0;
  ::sigaltstack(&previousStack, nullptr);
}

int StopSignal() {
  return stopSignal;
}

bool TakeResize() {
  if (!resized) return false;
  resized = 0;
  return true;
}

}  // namespace tabulor
