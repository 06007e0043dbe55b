#pragma once

#include <termios.h>

#include <string_view>

namespace tabulor {

// The signals of a run on a real terminal. While installed:
// - SIGTERM, SIGHUP and SIGINT only note the signal (StopSignal), so the program can end at its
//   next key poll with the terminal restored;
// - SIGWINCH notes a resize (TakeResize);
// - SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT write the crash reset bytes, put the terminal
//   modes back and end the process by the same signal.
// Signal handlers can only reach process-wide storage, so the flags and the crash reset live
// there; they are written here and by the handlers only.
void InstallStopSignals();
// What a crash writes to fd (the terminal's reset sequences) and the terminal modes it restores
// on ttyFd. The bytes are copied; at most 256 are kept.
void SetCrashRestore(int fd, std::string_view resetBytes, int ttyFd, const termios& modes);
// Puts back the handlers found by InstallStopSignals and forgets the crash reset.
void RemoveStopSignals();

// The stop signal received, or 0.
int StopSignal();
// True once after each resize.
bool TakeResize();

}  // namespace tabulor
