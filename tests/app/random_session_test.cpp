// Seeded random keystroke sessions across every command and report, with the data set's
// invariants checked before every key. A failing seed is printed; run it again alone with
// TABULOR_SEED=<seed>.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "app/start_up.hpp"
#include "platform/key_codes.hpp"
#include "platform/key_notation.hpp"
#include "platform/posix_file_store.hpp"
#include "records/field_access.hpp"
#include "support/headless_program.hpp"
#include "text/text_functions.hpp"

namespace tabulor {
namespace {

using testing::HeadlessProgram;

bool Contains(const std::string& text, std::string_view part) {
  return text.find(part) != std::string::npos;
}

// Chooses keys from what the screen shows, the way a user would answer each prompt, with a
// share of arbitrary keys everywhere.
class SessionDriver {
 public:
  SessionDriver(Program& program, unsigned seed) : program_(program), random_(seed) {}

  // The invariants are checked first, so a failure is tied to the key handed out just before. A
  // planned answer goes out one key per call, and the screen is read for a new plan only when the
  // queue is empty. This call still returns a key after a failure; the key source in RunSession
  // ends the run at the next request.
  std::optional<std::string> Next(const Screen& screen) {
    CheckInvariants();
    NoteReport(screen);
    if (!failure_.empty() && screenAtFailure_.empty()) {
      screenAtFailure_ = testing::RowsUtf8(screen, 1, 24);
      failure_ += "\nscreen:\n" + screenAtFailure_;
    }
    // front() on an empty deque is undefined, so a plan must queue at least one key. The planned
    // answers therefore end in a named key such as <ret> or <esc>, even where the typed text is
    // empty.
    if (pending_.empty()) Plan(screen);
    std::string key = pending_.front();
    pending_.pop_front();
    history_.push_back(key);
    if (history_.size() > 60) history_.pop_front();
    ++keys_;
    return key;
  }

  long Keys() const { return keys_; }
  const std::map<std::string, long>& ReportsSeen() const { return reports_; }
  std::string History() const {
    std::string text;
    for (const std::string& key : history_)
      text += FormatKey(key);
    return text;
  }
  const std::string& Failure() const { return failure_; }

 private:
  // Yields 0 to n - 1, so n must be at least 1. All key choices draw from one generator in
  // sequence: adding, removing or reordering a Roll makes a known seed play a different session.
  int Roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  template <typename T>
  const T& Pick(const std::vector<T>& items) {
    // Listing a value twice doubles its chance. The reference points into items, so a pick from a
    // temporary vector must be used or copied within the same full expression.
    return items[static_cast<std::size_t>(Roll(static_cast<int>(items.size())))];
  }
  void Push(std::string_view notation) {
    for (std::string& key : ParseKeys(notation))
      pending_.push_back(std::move(key));
  }

  std::string AnyKey() {
    static const std::vector<std::string> named = {
        keys::kReturn,  keys::kEscape,     keys::kBackspace,   keys::kUp,       keys::kDown,
        keys::kLeft,    keys::kRight,      keys::kPageUp,      keys::kPageDown, keys::kHome,
        keys::kEnd,     keys::kInsert,     keys::kDelete,      keys::kAltRight, keys::kAltDown,
        keys::kAltLeft, keys::Function(1), keys::Extended(133)};
    if (Roll(3) == 0) return Pick(named);
    return std::string(1, static_cast<char>(Roll(256)));
  }

  std::string VariableName() {
    const DataSet& data = program_.data;
    // With no variables the first test stops here, which keeps Roll from being called with 0.
    // Otherwise one name in six comes from the fixed list below, which includes lower case and an
    // empty name.
    if (data.VariableCount > 0 && Roll(6) != 0) {
      auto v = static_cast<std::int16_t>(1 + Roll(data.VariableCount));
      return RemoveBlanks(data.VarName[v]);
    }
    return Pick(std::vector<std::string>{"AGE", "sex", "HT", "nope", ""});
  }

  std::string Number() {
    switch (Roll(5)) {
      case 0:
        return std::to_string(Roll(10));
      case 1:
        return std::to_string(Roll(200) - 100);
      case 2:
        // The fraction is not padded: rolls of 12 and 5 give 12.5, not 12.05.
        return std::to_string(Roll(1000)) + "." + std::to_string(Roll(100));
      case 3:
        return "-" + std::to_string(Roll(5));
      default:
        return std::to_string(Roll(3));
    }
  }

  // The first matching test wins, so specific prompts stand before general ones. "Variable name:"
  // would also pass the later test for "Variable" with a colon, and would then mostly be answered
  // with a name that is already taken.
  void Plan(const Screen& screen) {
    const std::string row1 = screen.RowText(1);
    const std::string row2 = screen.RowText(2);
    const std::string row3 = screen.RowText(3);
    if (Roll(40) == 0) return Push(FormatKey(AnyKey()));

    if (Contains(row3, "Press Return") || Contains(row3, "Retry Abort")) {
      return Push(Roll(4) == 0 ? "<right><ret>" : "<ret>");
    }
    if (Contains(row2, "width (1-10):")) {
      // Roll(12) gives 0 to 11, one beyond each end of the 1-10 that the prompt names.
      return Push(Roll(8) == 0 ? "<esc>" : std::to_string(Roll(12)) + "<ret>");
    }
    if (Contains(row2, "Variable name:")) {
      return Push(Roll(10) == 0 ? "<esc>"
                                : Pick(std::vector<std::string>{"AGE", "SEX", "HT", "WT", "G",
                                                                "SCORE", "X Y"}) +
                                      "<ret>");
    }
    if (Contains(row2, "Text/Numeric:")) {
      return Push(Pick(std::vector<std::string>{"N<ret>", "N<ret>", "T<ret>", "q<ret>", "<esc>"}));
    }
    if (Contains(row2, "(Y/N)")) {
      return Push(Pick(std::vector<std::string>{"Y<ret>", "N<ret>", "N<ret>", "x<ret>", "<esc>"}));
    }
    if (Contains(row2, "Enter array name:")) {
      return Push(Pick(std::vector<std::string>{"CLASS<ret>", "CLASS<ret>", "DATA1<ret>",
                                                "DATA2<ret>", "<ret>", "<esc>", "MISSING<ret>"}));
    }
    if (Contains(row2, "sort key") || Contains(row2, "Variable to delete:")) {
      return Push(Roll(6) == 0 ? "<esc>" : VariableName() + "<ret>");
    }
    if (row2.rfind("Line", 0) == 0) return PlanEdit();
    if (Contains(row2, "Group(x):") || Contains(row2, "Group(y):")) {
      return Push(Pick(std::vector<std::string>{"1", "2", "M", "F", "m", "A", "B", "", "x"}) +
                  "<ret>");
    }
    if (Contains(row2, "Variable") && Contains(row2, ":") && !Contains(row2, "Menu")) {
      return Push(Roll(8) == 0 ? "<esc>" : VariableName() + "<ret>");
    }
    // The row's text alone does not show that a number is wanted. The colour of the cell at column
    // 30 decides; without it the row is treated as a menu and falls through to PlanMenu.
    if (Contains(row2, "Menu Predict Print") && screen.At(2, 30).fg == BackColour) {
      return Push(Roll(4) == 0 ? "<esc>" : Number() + "<ret>");
    }
    if (Contains(row1, "Press any key") || Contains(screen.RowText(21), "Press any key")) {
      return Push(FormatKey(AnyKey()));
    }
    PlanMenu(row1, row2);
  }

  void PlanEdit() {
    if (Roll(3) != 0) Push(Pick(std::vector<std::string>{Number(), "ab", "M", "F", "1", ""}));
    Push(Pick(std::vector<std::string>{"<ret>", "<ret>", "<ret>", "<down>", "<down>", "<up>",
                                       "<right>", "<left>", "<pgdn>", "<pgup>", "<home>", "<end>",
                                       "<ins>", "<del>", "<esc>"}));
  }

  void PlanMenu(const std::string& row1, const std::string& row2) {
    bool mainMenu =
        row2.find_first_not_of(' ') == std::string::npos && Contains(row1, "Define Edit Save");
    if (mainMenu) {
      // Quit rarely, so sessions get long enough to reach the analyses.
      std::string letter = Pick(std::vector<std::string>{"D", "E", "E", "E", "S", "L", "S", "A",
                                                         "A", "A", "A", "P", "Q"});
      // Q is one of 13 entries and three in four are turned into A, so a main menu plan quits one
      // time in 52.
      if (letter == "Q" && Roll(4) != 0) letter = "A";
      if (letter == "S" && Roll(2) == 0) letter = "SS";  // Sort
      return Push(letter + "<ret>");
    }
    Push(Pick(std::vector<std::string>{"<ret>", "<ret>", "<right><ret>", "<right><right><ret>",
                                       "<left><ret>", "<esc>", "<esc>", "<up>", "<down>", "<pgdn>",
                                       "<pgup>", "<a-right>", "<a-down>", "<a-left>", "<a-up>",
                                       "p<ret>", "g<ret>", "s<ret>", "m<ret>"}));
  }

  // Which report screens the session reached, by their titles and headings.
  void NoteReport(const Screen& screen) {
    // This runs before each key, so the counts are keys asked for while a report is on the screen,
    // not visits to it.
    const std::string row4 = screen.RowText(4);
    const std::string row6 = screen.RowText(6);
    if (Contains(row4, "S i n g l e")) ++reports_["single distribution"];
    if (Contains(row4, "P a i r e d")) ++reports_["paired distribution"];
    if (Contains(row4, "V a r i a n c e")) ++reports_["analysis of variance"];
    if (Contains(row4, "C o r r e l a t i o n")) {
      if (Contains(row6, "1 to All")) {
        ++reports_["one-to-all list"];
      } else if (Contains(row6, "All to All")) {
        ++reports_["all-to-all list"];
      } else {
        ++reports_["correlation detail"];
      }
    }
    if (Contains(row4, "C r o s s t a b")) ++reports_["cross tabulation"];
  }

  void Fail(const std::string& what) {
    if (failure_.empty()) failure_ = what;
  }

  void CheckInvariants() {
    const DataSet& data = program_.data;
    // CountRecords writes its result into the data set it is given, so it works on a copy and the
    // program's own count stays as it was for the comparison.
    DataSet recount = data;
    CountRecords(recount);
    if (data.RecordCount < 0 || data.RecordCount > 200) Fail("RecordCount out of range");
    if (recount.RecordCount != data.RecordCount) {
      Fail("RecordCount " + std::to_string(data.RecordCount) + " but CountRecords gives " +
           std::to_string(recount.RecordCount));
    }
    for (std::size_t r = 1; r <= 200; ++r) {
      if (data.RecordTable[r].size() != 75) Fail("record " + std::to_string(r) + " not 75 wide");
    }
    // The limit fits the layout rule below: with fields 1 wide and the first at column 1 or later,
    // variable 38 would start at 75 or later, and 75 + 1 is more than 75.
    if (data.VariableCount < 0 || data.VariableCount > 37) Fail("VariableCount out of range");
    // Fail only records a message and the pass goes on, so the second bound limits the indexes
    // when VariableCount itself is wrong.
    for (std::int16_t v = 1; v <= data.VariableCount && v <= 40; ++v) {
      // One column separates neighbours: a variable at 5 with width 3 puts the next at 9. Variable
      // 1 is measured from entry 0, so that entry must stay consistent too.
      if (data.VarStart[v] != data.VarStart[v - 1] + data.VarWidth[v - 1] + 1 ||
          data.VarWidth[v] < 1 || data.VarWidth[v] > 10 ||
          data.VarStart[v] + data.VarWidth[v] > 75) {
        Fail("variable " + std::to_string(v) + " breaks the layout rule");
      }
    }
    for (std::int16_t i = 1; i <= 200; ++i) {
      // A command that reorders the records must restore RowOrder before it asks for a key, even
      // while its report is still showing.
      if (data.RowOrder[i] != i) Fail("records not back in their order");
    }
  }

  Program& program_;
  std::mt19937 random_;
  std::deque<std::string> pending_;
  std::deque<std::string> history_;
  long keys_ = 0;
  std::string failure_;
  std::string screenAtFailure_;
  std::map<std::string, long> reports_;
};

// The shipped tables, and the sample data set as CLASS, so that analyses run on real data.
void LoadShippedFiles(MemoryFileStore& files) {
  PosixFileStore disk;
  for (const char* name : {"T.Tbl", "F1.Tbl", "F5.Tbl", "ChiSqr.Tbl"}) {
    auto content = disk.ReadWhole(std::string(TABULOR_SOURCE_DIR) + "/data/" + name);
    if (content) files.files[name] = *content;
  }
  auto sample = disk.ReadWhole(std::string(TABULOR_SOURCE_DIR) + "/examples/CLASS");
  if (sample) files.files["CLASS"] = *sample;
}

// Grows with every key, for the watchdog.
std::atomic<long> heartbeat{0};

struct SessionResult {
  std::map<std::string, long> reports;
  long keys = 0;
  std::string failure;
  std::string history;
};

// One seed: runs of the program, each started afresh after Quit, until maxKeys keys were used.
SessionResult RunSession(unsigned seed, long maxKeys) {
  SessionResult result;
  // A run that quits early is followed by a new program and freshly loaded files, so nothing saved
  // in one run reaches the next. Keys and report counts add up over the runs.
  for (unsigned run = 0; result.keys < maxKeys && result.failure.empty(); ++run) {
    HeadlessProgram hp;
    LoadShippedFiles(hp.files);
    // Each run adds at least 1 to result.keys, so 1000 keys allow runs 0 to 999 and no two seeds
    // of the test share a driver seed: seed 3 uses 3000 to 3999.
    SessionDriver driver(hp.program, seed * 1000u + run);
    // Faults have their own generator, so drawing them does not shift the driver's key choices.
    std::mt19937 faults(seed * 7919u + run);
    long limit = maxKeys - result.keys;
    hp.terminal.SetKeySource([&](const Screen& screen) -> std::optional<std::string> {
      if (driver.Keys() >= limit || !driver.Failure().empty()) return std::nullopt;
      ++heartbeat;
      // Now and then the printer is not ready or the disk is full.
      if (faults() % 25 == 0) hp.printer.notReadyJobs = 1;
      // This is set anew at each key, so a full disk lasts only until the next one. notReadyJobs
      // is only ever set here, not cleared.
      hp.files.failWrites = faults() % 40 == 0;
      return driver.Next(screen);
    });
    try {
      RunProgram(hp.program);
    } catch (const RunStopped&) {
      // This run used up its keys.
    }
    // The extra 1 makes the loop advance even if a run took no key. A single run of 1000 keys
    // therefore counts as 1001.
    result.keys += driver.Keys() + 1;
    result.failure = driver.Failure();
    result.history = driver.History();
    for (const auto& [report, keys] : driver.ReportsSeen())
      result.reports[report] += keys;
  }
  return result;
}

TEST(RandomSessions, InvariantsHoldAcrossSeededSessions) {
  unsigned first = 1;
  unsigned count = 200;
  long keysPerSession = 1000;
  if (const char* only = std::getenv("TABULOR_SEED")) {
    first = static_cast<unsigned>(std::strtoul(only, nullptr, 10));
    count = 1;
  }

  // A key that takes this long means the program hangs.
  std::atomic<bool> done{false};
  std::atomic<unsigned> current{first};
  // A failing ASSERT_TRUE returns from the test at once, and destroying a thread that is still
  // joinable terminates the process. Declared after the watchdog, the joiner is destroyed before
  // it; it sets done first, since join would otherwise wait forever.
  struct Joiner {
    std::atomic<bool>& done;
    std::thread& thread;
    ~Joiner() {
      done = true;
      thread.join();
    }
  };
  std::thread watchdog([&] {
    long last = -1;
    int stale = 0;
    while (!done) {
      std::this_thread::sleep_for(std::chrono::milliseconds(250));
      long now = heartbeat.load();
      stale = now == last ? stale + 1 : 0;
      last = now;
      // More than 240 unchanged polls of 250 ms is about a minute without a key request.
      if (stale > 240) {
        std::fprintf(stderr, "session hangs: seed %u (TABULOR_SEED=%u replays it)\n",
                     current.load(), current.load());
        std::abort();
      }
    }
  });

  Joiner joiner{done, watchdog};
  long total = 0;
  std::map<std::string, long> reports;
  for (unsigned seed = first; seed < first + count; ++seed) {
    current = seed;
    SessionResult result = RunSession(seed, keysPerSession);
    total += result.keys;
    for (const auto& [report, keys] : result.reports)
      reports[report] += keys;
    ASSERT_TRUE(result.failure.empty())
        << result.failure << "\nseed " << seed << " (TABULOR_SEED=" << seed
        << " replays it); last keys: " << result.history;
  }
  // A single replayed seed need not reach every report, so coverage is required only of the full
  // set.
  if (count > 1) {
    EXPECT_GE(total, 100000);
    // The sessions must really reach every report, or they prove little.
    for (const char* report :
         {"single distribution", "paired distribution", "analysis of variance",
          "correlation detail", "one-to-all list", "all-to-all list", "cross tabulation"}) {
      EXPECT_GT(reports[report], 0) << "no session reached the " << report;
      std::printf("keys on the %s: %ld\n", report, reports[report]);
    }
  }
}

}  // namespace
}  // namespace tabulor
