#include "platform/system_printer_port.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <thread>
#include <vector>

#include "platform/held_signals.hpp"
#include "platform/stop_signals.hpp"

extern char** environ;

namespace tabulor {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr const char* kDefaultFile = "LPT1.PRN";

// A destination that could not be opened: a printer that is not ready.
class FailedJob : public PrintJob {
 public:
  bool Write(std::string_view) override { return false; }
  bool Close() override { return false; }
};

int MillisecondsUntil(Clock::time_point deadline) {
  auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

// The longest a printer wait goes without looking at the stop signals.
constexpr milliseconds kWaitSlice{200};

// Writes all bytes to a non-blocking descriptor, giving up when it takes none for `patience` or
// when the program is told to end. SIGPIPE and SIGXFSZ are held back meanwhile, so a reader
// that went away or a file at its size limit is a failed write (EPIPE, EFBIG) and not the end
// of the program.
bool WriteWithin(int fd, std::string_view bytes, milliseconds patience) {
  HeldSignals held{SIGPIPE, SIGXFSZ};
  Clock::time_point deadline = Clock::now() + patience;
  while (!bytes.empty()) {
    if (StopSignal() != 0) return false;
    ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
      deadline = Clock::now() + patience;
    } else if (written < 0 && errno == EINTR) {
      continue;
    } else if (written < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      int wait = MillisecondsUntil(deadline);
      if (wait == 0) return false;
      pollfd output{fd, POLLOUT, 0};
      ::poll(&output, 1, std::min(wait, static_cast<int>(kWaitSlice.count())));
    } else {
      return false;
    }
  }
  return true;
}

// A job written to a file descriptor: a file, a device, or the pipe to a print command.
class DescriptorJob : public PrintJob {
 public:
  DescriptorJob(int fd, pid_t child, milliseconds patience)
      : fd_(fd), child_(child), patience_(patience) {}
  ~DescriptorJob() override { Close(); }
  DescriptorJob(const DescriptorJob&) = delete;
  DescriptorJob& operator=(const DescriptorJob&) = delete;

  bool Write(std::string_view bytes) override {
    if (fd_ < 0 || failed_) return false;
    if (!WriteWithin(fd_, bytes, patience_)) failed_ = true;
    return !failed_;
  }

  bool Close() override {
    if (fd_ < 0) return closedOk_;
    bool ok = ::close(fd_) == 0 && !failed_;
    fd_ = -1;
    if (child_ > 0) {
      // A command that did not take the job is not waited for.
      ok = (failed_ ? EndCommand() : WaitForChild()) && ok;
      child_ = 0;
    }
    closedOk_ = ok;
    return ok;
  }

 private:
  // The command has seen the end of its input; it is given `patience` to finish and exit 0.
  // It is only looked at, not reaped, until it is known to have ended: its process group keeps
  // its number until then, so the group that is killed is always the command's.
  bool WaitForChild() {
    Clock::time_point deadline = Clock::now() + patience_;
    // Most commands are done at once; one that takes its time is looked at less often.
    milliseconds pause{1};
    for (;;) {
      siginfo_t info{};
      int looked = ::waitid(P_PID, static_cast<id_t>(child_), &info, WEXITED | WNOHANG | WNOWAIT);
      if (looked == 0 && info.si_pid == child_) break;
      if (looked != 0 && errno != EINTR) return false;
      if (MillisecondsUntil(deadline) == 0 || StopSignal() != 0) return EndCommand();
      std::this_thread::sleep_for(std::min(pause, milliseconds(MillisecondsUntil(deadline))));
      pause = std::min(pause * 2, milliseconds(50));
    }
    int status = 0;
    while (::waitpid(child_, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }

  // Kills the command with every process it started (its session is its process group), then
  // reaps it. Always a failed job.
  bool EndCommand() {
    ::kill(-child_, SIGKILL);
    int status = 0;
    while (::waitpid(child_, &status, 0) < 0 && errno == EINTR) {
    }
    return false;
  }

  int fd_;
  pid_t child_;
  milliseconds patience_;
  bool failed_ = false;
  bool closedOk_ = false;
};

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text) {
    if (c == ' ' || c == '\t') {
      if (!word.empty()) words.push_back(std::move(word));
      word.clear();
    } else {
      word.push_back(c);
    }
  }
  if (!word.empty()) words.push_back(std::move(word));
  return words;
}

std::unique_ptr<PrintJob> OpenFile(const std::string& path, milliseconds patience) {
  // O_NONBLOCK: a FIFO without a reader or a device that is offline must not hang the open.
  int fd =
      ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) return std::make_unique<FailedJob>();
  return std::make_unique<DescriptorJob>(fd, 0, patience);
}

std::unique_ptr<PrintJob> StartCommand(std::string_view command, milliseconds patience) {
  std::vector<std::string> words = Words(command);
  if (words.empty()) return std::make_unique<FailedJob>();
  std::vector<char*> argv;
  argv.reserve(words.size() + 1);
  for (std::string& word : words) {
    argv.push_back(word.data());
  }
  argv.push_back(nullptr);

  int pipeEnds[2];
  if (::pipe2(pipeEnds, O_CLOEXEC) != 0) return std::make_unique<FailedJob>();

  // The command reads the job; what it prints would only spoil the screen.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[0], STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);

  // A session of its own, so no controlling terminal: what it writes to /dev/tty cannot spoil
  // the screen, and the terminal's signals do not reach it. Its process group is that session's,
  // so it can be ended with all it started. An empty signal mask and default actions: it must
  // not inherit our handlers' dispositions.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // Every one, since an ignored signal (SIGXFSZ here) stays ignored across exec.
  sigset_t none, defaults;
  sigemptyset(&none);
  sigfillset(&defaults);
  sigdelset(&defaults, SIGKILL);
  sigdelset(&defaults, SIGSTOP);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes,
                           POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSID);

  pid_t child = 0;
  int failed = ::posix_spawnp(&child, argv[0], &actions, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  ::close(pipeEnds[0]);
  if (failed != 0) {
    ::close(pipeEnds[1]);
    return std::make_unique<FailedJob>();
  }
  ::fcntl(pipeEnds[1], F_SETFL, O_NONBLOCK);
  return std::make_unique<DescriptorJob>(pipeEnds[1], child, patience);
}

std::string DestinationFromEnvironment() {
  const char* value = std::getenv("TABULOR_PRINTER");
  return value != nullptr ? value : "";
}

}  // namespace

SystemPrinterPort::SystemPrinterPort() : SystemPrinterPort(DestinationFromEnvironment()) {}

SystemPrinterPort::SystemPrinterPort(std::string destination, milliseconds patience)
    : destination_(std::move(destination)), patience_(patience) {}

std::unique_ptr<PrintJob> SystemPrinterPort::Open(std::string_view device) {
  if (device != "LPT1" && device != "LPT1:") return std::make_unique<FailedJob>();
  if (destination_.empty()) return OpenFile(kDefaultFile, patience_);
  if (destination_.front() == '|') return StartCommand(destination_.substr(1), patience_);
  return OpenFile(destination_, patience_);
}

}  // namespace tabulor
