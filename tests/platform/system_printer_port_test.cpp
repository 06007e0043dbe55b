#include "platform/system_printer_port.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>

#include "platform/stop_signals.hpp"
#include "support/scratch_directory.hpp"

namespace tabulor {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

class SystemPrinterPortTest : public testing::ScratchDirectoryTest {
 protected:
  SystemPrinterPortTest() : ScratchDirectoryTest("tabulor-printer") {}

  static std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

// A job as the printing routines send it: lines ended by CR LF, then a form feed.
const std::string kJob = "Line one\r\nLine two\r\n\x0c";

TEST_F(SystemPrinterPortTest, AFileDestinationIsAppendedTo) {
  std::string file = Path("printer.out");
  std::ofstream(file) << "earlier\n";
  SystemPrinterPort port(file);
  for (const char* device : {"LPT1", "LPT1:"}) {
    std::unique_ptr<PrintJob> job = port.Open(device);
    EXPECT_TRUE(job->Write(kJob));
    EXPECT_TRUE(job->Close());
  }
  EXPECT_EQ(Contents(file), "earlier\n" + kJob + kJob);
}

TEST_F(SystemPrinterPortTest, ACommandReadsTheJobOnItsInput) {
  // Several blanks between words: the words are split on blanks, no shell is involved.
  std::string file = Path("piped.out");
  SystemPrinterPort port("|dd   of=" + file + "  status=none");
  std::unique_ptr<PrintJob> job = port.Open("LPT1:");
  EXPECT_TRUE(job->Write(kJob));
  EXPECT_TRUE(job->Write("more"));
  EXPECT_TRUE(job->Close());
  EXPECT_EQ(Contents(file), kJob + "more");
}

TEST_F(SystemPrinterPortTest, DestinationsThatAreNotReady) {
  std::string fifo = Path("fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  struct Case {
    const char* what;
    std::string destination;
    std::string device;
    bool writeFails;  // false: the write may be taken, the close must fail
  };
  const std::vector<Case> cases = {
      {"a directory that does not exist", Path("missing/printer.out"), "LPT1:", true},
      {"a FIFO nobody reads", fifo, "LPT1:", true},
      {"a command that is not there", "|tabulor-no-such-command-here", "LPT1:", true},
      {"an empty command", "|", "LPT1", true},
      {"a device other than LPT1", Path("other.out"), "LPT2:", true},
      {"a command that exits non-zero", "|false", "LPT1:", false},
      // A shell would run touch; without one dd refuses the extra operands and fails.
      {"shell syntax is no shell",
       "|dd of=" + Path("dd.out") + " status=none && touch " + Path("touched"), "LPT1:", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SystemPrinterPort port(c.destination, milliseconds(2000));
    std::unique_ptr<PrintJob> job = port.Open(c.device);
    bool written = job->Write(kJob);
    if (c.writeFails) {
      EXPECT_FALSE(written);
    }
    EXPECT_FALSE(job->Close());
  }
  EXPECT_FALSE(fs::exists(Path("touched")));
  EXPECT_FALSE(fs::exists(Path("other.out")));
}

TEST_F(SystemPrinterPortTest, AReaderThatStopsMakesWritesFailNotTheProgram) {
  // head takes one byte and exits; the rest meets a closed pipe (EPIPE, not SIGPIPE).
  SystemPrinterPort port("|head -c 1");
  std::unique_ptr<PrintJob> job = port.Open("LPT1:");
  EXPECT_FALSE(job->Write(std::string(1 << 20, 'x')));
  EXPECT_FALSE(job->Write("after"));
  EXPECT_FALSE(job->Close());
}

TEST_F(SystemPrinterPortTest, AReaderThatNeverReadsIsGivenUpOn) {
  // sleep never reads: once the pipe is full no byte is taken for the whole patience.
  const milliseconds patience(300);
  SystemPrinterPort port("|sleep 30", patience);
  auto started = std::chrono::steady_clock::now();
  std::unique_ptr<PrintJob> job = port.Open("LPT1:");
  EXPECT_FALSE(job->Write(std::string(1 << 20, 'x')));
  EXPECT_FALSE(job->Close());
  auto took = std::chrono::steady_clock::now() - started;
  // One patience for the write and one for the command to end; far less than sleep's 30 s.
  EXPECT_LT(took, 4 * patience + milliseconds(1000));
}

// A command script in the scratch directory.
std::string Script(const std::string& path, const std::string& body) {
  std::ofstream(path) << "#!/bin/sh\n" << body;
  fs::permissions(path, fs::perms(0755));
  return path;
}

// Gone, or a zombie no one has reaped yet (its parent was killed, and the system's first
// process need not reap here): either way it runs no more.
bool Ended(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  std::size_t end = text.rfind(')');
  return end == std::string::npos || text.substr(end + 2, 1) == "Z";
}

// A command that overran was killed, but what it had started lived on: now its whole process
// group goes, whether it overran while taking the job or after it.
TEST_F(SystemPrinterPortTest, ACommandThatOverrunsIsKilledWithEveryProcessItStarted) {
  struct Case {
    std::string what;
    std::size_t jobBytes;
  };
  const Case cases[] = {
      {.what = "the job fits the pipe: the wait for its end overruns", .jobBytes = 100},
      {.what = "the job is never taken: the write overruns", .jobBytes = 1 << 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string pidFile = Path("child.pid");
    fs::remove(pidFile);
    // A child that sleeps, then the command itself sleeps without reading.
    std::string command =
        Script(Path("starts-a-child"), "sleep 30 &\necho $! >" + pidFile + ".new\nmv " + pidFile +
                                           ".new " + pidFile + "\nexec sleep 30\n");
    SystemPrinterPort port("|" + command, milliseconds(500));
    std::unique_ptr<PrintJob> job = port.Open("LPT1:");
    job->Write(std::string(c.jobBytes, 'x'));
    EXPECT_FALSE(job->Close());
    ASSERT_TRUE(fs::exists(pidFile)) << "the command had not started its child";
    pid_t child = 0;
    std::ifstream(pidFile) >> child;
    ASSERT_GT(child, 0);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!Ended(child) && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(milliseconds(10));
    }
    EXPECT_TRUE(Ended(child)) << "the command's child " << child << " still runs";
    if (!Ended(child)) ::kill(child, SIGKILL);
  }
}

// A command that wrote to /dev/tty spoiled the screen: it now runs in a session of its own,
// which has no controlling terminal. /proc/PID/stat holds, after the name in parentheses, the
// state, parent, process group, session and terminal (0: none).
TEST_F(SystemPrinterPortTest, TheCommandRunsInASessionOfItsOwnWithoutATerminal) {
  const std::string out = Path("stat.out");
  std::string command = Script(Path("where-am-i"), "cat >/dev/null\necho $$ >" + out +
                                                       "\ncat /proc/$$/stat >>" + out + "\n");
  SystemPrinterPort port("|" + command);
  std::unique_ptr<PrintJob> job = port.Open("LPT1");
  EXPECT_TRUE(job->Write(kJob));
  EXPECT_TRUE(job->Close());
  std::ifstream in(out);
  long pid = 0;
  in >> pid;
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::istringstream fields(stat.substr(stat.rfind(')') + 1));
  std::string state;
  long parent = 0, group = 0, session = 0, terminal = -1;
  fields >> state >> parent >> group >> session >> terminal;
  ASSERT_GT(pid, 0);
  EXPECT_EQ(session, pid);
  EXPECT_EQ(group, pid);
  EXPECT_EQ(terminal, 0);
}

// The printer file at the file-size limit, in a child that leaves SIGXFSZ as it finds it: the
// job fails like a printer that is not ready, and the program goes on.
TEST_F(SystemPrinterPortTest, AFileAtTheSizeLimitIsAPrinterFailure) {
  std::string file = Path("LPT1.PRN");
  auto printUnderALimit = [&] {
    rlimit limit{};
    limit.rlim_cur = limit.rlim_max = 4096;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    SystemPrinterPort port(file);
    std::unique_ptr<PrintJob> job = port.Open("LPT1");
    bool written = job->Write(std::string(8192, 'x'));
    bool closed = job->Close();
    std::exit(!written && !closed ? 0 : 1);
  };
  EXPECT_EXIT(printUnderALimit(), ::testing::ExitedWithCode(0), "");
  EXPECT_EQ(fs::file_size(file), 4096u);
}

// A stop signal (here SIGALRM, one second in) ends every printer wait at once, in a child with
// the program's signal handling: the job fails and the program can end with its rescue.
TEST_F(SystemPrinterPortTest, AStopSignalEndsThePrinterWaits) {
  auto printUntilTheAlarm = [] {
    InstallStopSignals();
    ::alarm(1);
    SystemPrinterPort port("|sleep 30", milliseconds(20000));
    auto started = std::chrono::steady_clock::now();
    std::unique_ptr<PrintJob> job = port.Open("LPT1:");
    bool written = job->Write(std::string(1 << 20, 'x'));
    bool closed = job->Close();
    auto took = std::chrono::steady_clock::now() - started;
    std::exit(!written && !closed && StopSignal() == SIGALRM && took < milliseconds(1800) ? 0 : 1);
  };
  EXPECT_EXIT(printUntilTheAlarm(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace tabulor
