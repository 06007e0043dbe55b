#pragma once

#include <termios.h>

#include <string>
#include <string_view>

namespace tabulor {

// The signals of a run on a real terminal. While installed:
// - every signal whose default action ends the process (SIGTERM, SIGHUP, SIGINT, SIGQUIT,
//   SIGPIPE, SIGALRM, SIGUSR1, SIGUSR2, the profiling and real-time signals, ...) only notes
//   the signal (StopSignal), so the program can end at its next wait with its work rescued
//   and the terminal restored; the handlers do not restart system calls, so no wait outlives
//   them;
// - SIGXFSZ is ignored: a write beyond the file-size limit fails with EFBIG instead;
// - SIGWINCH notes a resize (TakeResize), SIGCONT a return from a stop (TakeContinued);
// - SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGSYS and SIGTRAP write the crash reset bytes,
//   put the terminal modes back and end the process by the same signal; the same signal sent
//   by another process is a stop signal like the others.
// Each noted signal also makes WakeFd readable, so a wait in poll(2) ends at once.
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
// True once after the process was continued from a stop.
bool TakeContinued();
// Readable after any noted signal until DrainWake; -1 when not installed.
int WakeFd();
void DrainWake();

// "SIGTERM", "SIGRTMIN+3", ...
std::string SignalName(int signal_number);

}  // namespace tabulor
