// The real program on a pseudo-terminal of 80x25, driven key by key as a user drives it. For each
// screen it counts, per key, the write(2) calls (the kernel's own count, syscw in /proc/PID/io),
// the bytes sent to the terminal and the CPU time the program used (its on-CPU nanoseconds,
// /proc/PID/schedstat, system calls included; the median key). It also times the start until
// the title is on the terminal, against a static program that writes the same bytes
// (tabulor_write_bytes), the two started in turn, and gives the median of the pairs' ratios.
// Targets: one write per key on every screen; at most 100 us of CPU per key on the heaviest
// screens (the lists, the crosstab); the start at most 1.5 times the static program's.
// Usage: tabulor_terminal_bench TABULOR WRITER [keys per screen (200)] [start-up pairs (50)]
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kQuietMs = 15;    // no output for this long: the key has been handled
constexpr int kSettleMs = 250;  // the same, after a step that computes a whole report
constexpr int kFirstByteMs = 3000;

[[noreturn]] void Fail(const std::string& why) {
  throw std::runtime_error(why);
}

struct Child {
  pid_t pid = -1;
  int master = -1;
};

// Starts argv on a new pseudo-terminal of 80x25 in dir, as a UTF-8 xterm.
Child Start(const std::vector<std::string>& argv, const fs::path& dir) {
  std::vector<char*> args;
  for (const std::string& word : argv)
    args.push_back(const_cast<char*>(word.c_str()));
  args.push_back(nullptr);
  std::string home = "HOME=" + dir.string();
  std::vector<char*> env = {const_cast<char*>("TERM=xterm-256color"),
                            const_cast<char*>("LC_ALL=C.UTF-8"), home.data(),
                            const_cast<char*>("PATH=/usr/bin:/bin"), nullptr};
  winsize size{};
  size.ws_row = 25;
  size.ws_col = 80;
  Child child;
  child.pid = ::forkpty(&child.master, nullptr, nullptr, &size);
  if (child.pid < 0) Fail(std::string("forkpty: ") + std::strerror(errno));
  if (child.pid == 0) {
    if (::chdir(dir.c_str()) != 0) ::_exit(126);
    ::execve(args[0], args.data(), env.data());
    ::_exit(127);
  }
  return child;
}

void Stop(Child& child) {
  if (child.pid > 0) {
    ::kill(child.pid, SIGKILL);
    ::waitpid(child.pid, nullptr, 0);
  }
  if (child.master >= 0) ::close(child.master);
  child = Child{};
}

// Appends what arrives within waitMs to out; false when nothing came (or the terminal closed).
bool ReadSome(int fd, int waitMs, std::string& out) {
  pollfd wait{fd, POLLIN, 0};
  if (::poll(&wait, 1, waitMs) <= 0 || (wait.revents & POLLIN) == 0) return false;
  char bytes[65536];
  ssize_t count = ::read(fd, bytes, sizeof bytes);
  if (count <= 0) return false;
  out.append(bytes, static_cast<std::size_t>(count));
  return true;
}

// Everything the program sends until it has been quiet for quietMs.
std::string ReadUntilQuiet(const Child& child, int quietMs) {
  std::string out;
  if (!ReadSome(child.master, kFirstByteMs, out)) return out;
  while (ReadSome(child.master, quietMs, out)) {
  }
  return out;
}

std::string ProcFile(pid_t pid, const char* name) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/" + name);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The process sleeps (waits for a key) rather than runs or waits for the processor.
bool Sleeping(pid_t pid) {
  std::string stat = ProcFile(pid, "stat");
  std::size_t close = stat.rfind(')');
  return close != std::string::npos && close + 2 < stat.size() && stat[close + 2] == 'S';
}

struct Counters {
  long long writes = 0;
  long long cpuNs = 0;
  long long pageFaults = 0;
};

// The minor page faults of the process so far: the 10th field of /proc/PID/stat.
long long MinorFaults(pid_t pid) {
  std::string stat = ProcFile(pid, "stat");
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  std::string field;
  for (int i = 3; i <= 10 && fields >> field; ++i) {
  }
  return std::atoll(field.c_str());
}

Counters Read(pid_t pid) {
  Counters counters;
  std::istringstream io(ProcFile(pid, "io"));
  std::string key;
  long long value = 0;
  while (io >> key >> value) {
    if (key == "syscw:") counters.writes = value;
  }
  std::istringstream sched(ProcFile(pid, "schedstat"));
  if (!(sched >> counters.cpuNs)) Fail("cannot read /proc/" + std::to_string(pid) + "/schedstat");
  counters.pageFaults = MinorFaults(pid);
  return counters;
}

void Send(const Child& child, std::string_view bytes) {
  if (::write(child.master, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
    Fail("cannot write to the terminal");
  }
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void Row(const std::string& label, const std::string& value) {
  std::printf("%-52s %12s\n", label.c_str(), value.c_str());
  std::fflush(stdout);
}

std::string Fixed(double value, int decimals, const char* unit = "") {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f%s", decimals, value, unit);
  return text;
}

// Keys as an xterm sends them.
constexpr std::string_view kReturn = "\r";
constexpr std::string_view kRight = "\x1b[C";
constexpr std::string_view kUp = "\x1b[A";
constexpr std::string_view kDown = "\x1b[B";
constexpr std::string_view kPageUp = "\x1b[5~";
constexpr std::string_view kPageDown = "\x1b[6~";
constexpr std::string_view kAltRight = "\x1b[1;3C";
constexpr std::string_view kAltLeft = "\x1b[1;3D";
constexpr std::string_view kAltUp = "\x1b[1;3A";
constexpr std::string_view kAltDown = "\x1b[1;3B";

struct ScreenCase {
  const char* name;
  std::vector<std::string_view> way;    // from the title to the screen, a key a step
  const char* shows;                    // text the screen sends when it is reached
  std::vector<std::string_view> train;  // keys that keep it showing, repeated
};

// The correlation menus from the main menu: Analyze, Correlation, then the coefficient.
const std::vector<ScreenCase>& Screens() {
  static const std::vector<ScreenCase> screens = {
      {"main menu", {kReturn}, "1st Letter", {kRight}},
      {"grid editor", {kReturn, "E", kReturn}, "Line  1", {kDown, kDown, kDown, kUp, kUp, kUp}},
      {"single distribution report menu",
       {kReturn, "A", kReturn, kReturn, kReturn, "A", kReturn},
       "S i n g l e",
       {kRight}},
      {"one-to-all list paging (Pearson)",
       {kReturn, "A", kReturn, "C", kReturn, kReturn, "O", kReturn, "A", kReturn},
       "1 to All",
       {kDown, kUp}},
      {"all-to-all list paging (Pearson)",
       {kReturn, "A", kReturn, "C", kReturn, kReturn, "A", kReturn},
       "All to All",
       {kPageDown, kPageUp}},
      {"all-to-all list paging (Spearman)",
       {kReturn, "A", kReturn, "C", kReturn, "S", kReturn, "A", kReturn},
       "All to All",
       {kPageDown, kPageUp}},
      {"crosstab scrolling",
       {kReturn, "A", kReturn, "C", "C", kReturn, "A", kReturn, "B", kReturn},
       "Totals:",
       {kAltRight, kAltDown, kAltLeft, kAltUp}},
  };
  return screens;
}

struct KeyCost {
  double writes = 0;
  double bytes = 0;
  double cpuUs = 0;
  double pageFaults = 0;
};

// One key and everything it makes the program do and send.
KeyCost TimeKey(const Child& child, std::string_view key) {
  Counters before = Read(child.pid);
  Send(child, key);
  std::string out = ReadUntilQuiet(child, kQuietMs);
  for (int i = 0; i < 200 && !Sleeping(child.pid); ++i)
    ::usleep(1000);
  Counters after = Read(child.pid);
  return {static_cast<double>(after.writes - before.writes), static_cast<double>(out.size()),
          static_cast<double>(after.cpuNs - before.cpuNs) / 1000.0,
          static_cast<double>(after.pageFaults - before.pageFaults)};
}

void MeasureScreen(const fs::path& program, const fs::path& dir, const ScreenCase& screen,
                   int keys) {
  Child child = Start({program.string(), "WIDE"}, dir);
  try {
    std::string seen = ReadUntilQuiet(child, kSettleMs);
    for (std::string_view step : screen.way) {
      Send(child, step);
      seen += ReadUntilQuiet(child, kSettleMs);
    }
    if (seen.find(screen.shows) == std::string::npos) {
      Fail(std::string(screen.name) + ": \"" + screen.shows + "\" was never sent");
    }
    std::vector<KeyCost> costs;
    for (int i = 0; i < keys; ++i)
      costs.push_back(TimeKey(child, screen.train[i % screen.train.size()]));
    Stop(child);
    std::vector<double> writes;
    std::vector<double> cpu;
    double bytes = 0;
    double faults = 0;
    for (const KeyCost& cost : costs) {
      writes.push_back(cost.writes);
      cpu.push_back(cost.cpuUs);
      bytes += cost.bytes;
      faults += cost.pageFaults;
    }
    double total = std::accumulate(writes.begin(), writes.end(), 0.0);
    double most = *std::max_element(writes.begin(), writes.end());
    Row(std::string("writes per key: ") + screen.name,
        Fixed(total / keys, 2) + " (max " + Fixed(most, 0) + ")");
    Row(std::string("CPU per key: ") + screen.name, Fixed(Median(cpu), 0, " us"));
    Row(std::string("bytes per key: ") + screen.name, Fixed(bytes / keys, 0));
    Row(std::string("page faults per key: ") + screen.name, Fixed(faults / keys, 2));
  } catch (...) {
    Stop(child);
    throw;
  }
}

struct StartCost {
  double wallMs = 0;
  double cpuMs = 0;
  double pageFaults = 0;
};

// From the start of a process on a new terminal until `bytes` bytes have arrived: the time,
// the CPU time the process used and the page faults it took.
StartCost TimeToBytes(const std::vector<std::string>& argv, const fs::path& dir,
                      std::size_t bytes) {
  auto started = Clock::now();
  Child child = Start(argv, dir);
  std::string out;
  while (out.size() < bytes && ReadSome(child.master, kFirstByteMs, out)) {
  }
  auto took = Clock::now() - started;
  StartCost cost;
  cost.wallMs = std::chrono::duration<double, std::milli>(took).count();
  for (int i = 0; i < 200 && !Sleeping(child.pid); ++i)
    ::usleep(1000);
  Counters counters = Read(child.pid);
  cost.cpuMs = static_cast<double>(counters.cpuNs) / 1e6;
  cost.pageFaults = static_cast<double>(counters.pageFaults);
  Stop(child);
  if (out.size() < bytes) {
    Fail(argv[0] + " sent " + std::to_string(out.size()) + " bytes, not " + std::to_string(bytes));
  }
  return cost;
}

void MeasureStart(const fs::path& program, const fs::path& writer, const fs::path& dir, int pairs) {
  // The title as the program sends it, in a directory without a data set.
  fs::path empty = dir / "empty";
  fs::create_directory(empty);
  Child child = Start({program.string()}, empty);
  std::string title = ReadUntilQuiet(child, kSettleMs);
  long long titleWrites = Read(child.pid).writes;
  Stop(child);
  if (title.find("Press any key to continue.") == std::string::npos) Fail("no title was sent");
  fs::path copy = dir / "title.bytes";
  std::ofstream(copy, std::ios::binary) << title;

  std::vector<StartCost> ours;
  std::vector<StartCost> theirs;
  std::vector<double> ratios;
  for (int i = 0; i < pairs; ++i) {
    ours.push_back(TimeToBytes({program.string()}, empty, title.size()));
    theirs.push_back(TimeToBytes({writer.string(), copy.string()}, empty, title.size()));
    ratios.push_back(ours.back().wallMs / theirs.back().wallMs);
  }
  auto median = [](const std::vector<StartCost>& costs, double StartCost::*part) {
    std::vector<double> values;
    for (const StartCost& cost : costs)
      values.push_back(cost.*part);
    return Median(values);
  };
  Row("start to title: tabulor", Fixed(median(ours, &StartCost::wallMs), 2, " ms"));
  Row("start to title: static program sending its bytes",
      Fixed(median(theirs, &StartCost::wallMs), 2, " ms"));
  Row("start to title: ratio (median of pairs)", Fixed(Median(ratios), 2, "x"));
  Row("start to title: CPU, tabulor / static program",
      Fixed(median(ours, &StartCost::cpuMs), 2, "") + " / " +
          Fixed(median(theirs, &StartCost::cpuMs), 2, " ms"));
  Row("start to title: page faults, tabulor / static",
      Fixed(median(ours, &StartCost::pageFaults), 0) + " / " +
          Fixed(median(theirs, &StartCost::pageFaults), 0));
  Row("start to title: bytes, write calls",
      std::to_string(title.size()) + ", " + std::to_string(titleWrites));
}

// 37 one-digit variables over 200 records, from a fixed sequence: 666 pairs, and a crosstab of
// 10 by 10 values.
void WriteDataSet(const fs::path& program, const fs::path& dir) {
  std::ofstream csv(dir / "wide.csv");
  const std::string names = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789@";
  for (std::size_t v = 0; v < names.size(); ++v)
    csv << (v ? "," : "") << names[v];
  csv << "\n";
  unsigned long seed = 12345;
  for (int r = 0; r < 200; ++r) {
    for (std::size_t v = 0; v < names.size(); ++v) {
      seed = (seed * 1103515245 + 12345) % 2147483648;
      csv << (v ? "," : "") << (seed >> 16) % 10;
    }
    csv << "\n";
  }
  csv.close();
  std::string command = "cd '" + dir.string() + "' && '" + program.string() +
                        "' import wide.csv WIDE >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0) Fail("the import of the data set failed");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s TABULOR WRITER [keys per screen] [start-up pairs]\n", argv[0]);
    return 2;
  }
  fs::path program = fs::absolute(argv[1]);
  fs::path writer = fs::absolute(argv[2]);
  int keys = argc > 3 ? std::atoi(argv[3]) : 200;
  int pairs = argc > 4 ? std::atoi(argv[4]) : 50;
  char pattern[] = "/tmp/tabulor-pty.XXXXXX";
  if (::mkdtemp(pattern) == nullptr) return 1;
  fs::path dir = pattern;
  int status = 0;
  try {
    WriteDataSet(program, dir);
    if (pairs > 0) MeasureStart(program, writer, dir, pairs);
    if (keys > 0) {
      for (const ScreenCase& screen : Screens())
        MeasureScreen(program, dir, screen, keys);
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "tabulor_terminal_bench: %s\n", e.what());
    status = 1;
  }
  fs::remove_all(dir);
  return status;
}
