#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "correlation/correlation_reports.hpp"
#include "correlation_fixtures.hpp"
#include "platform/headless_terminal.hpp"
#include "platform/memory_file_store.hpp"
#include "platform/printer_port.hpp"
#include "platform/terminal.hpp"
#include "support/headless_program.hpp"
#include "text/number_picture.hpp"

namespace tabulor {
namespace {

using testing::AddRecord;
using testing::AddVariable;
using testing::HeadlessProgram;
using testing::LineDiff;
using testing::TextsAtColumns;

// X (1 2 3) and 25 more numeric variables, all exactly linear in X, so every |r| is 1 and the
// list keeps the variables' order. Entries 1 and 5 have names of 10 letters.
struct Kind {
  std::vector<std::string> values;
  const char* r;
  const char* slope;
  const char* intercept;
};
const Kind kKinds[] = {
    {{"1", "2", "3"}, "1.000000 ", "         1.000000 ", "         0.000000 "},  // y = x
    {{"2", "4", "6"}, "1.000000 ", "         2.000000 ", "         0.000000 "},  // y = 2x
    {{"3", "2", "1"}, "1.000000-", "         1.000000-", "         4.000000 "},  // y = 4 - x
    {{"6", "7", "8"}, "1.000000 ", "         1.000000 ", "         5.000000 "},  // y = x + 5
};

std::string EntryName(int entry) {
  if (entry == 1) return "ALPHABETIC";
  if (entry == 5) return "CORRELATED";
  static const std::string letters = "BCDEFGHIJKLMNOPQRSTUVWY";
  int shortIndex = entry - (entry > 5 ? 3 : 2);
  return std::string(1, letters[static_cast<std::size_t>(shortIndex)]);
}

void TwentyFiveEntries(HeadlessProgram& hp) {
  AddVariable(hp.data(), "X", "Numeric", 1);
  for (int entry = 1; entry <= 25; ++entry) {
    std::string name = EntryName(entry);
    AddVariable(hp.data(), name, "Numeric", static_cast<std::int16_t>(name.size()));
  }
  for (int r = 0; r < 3; ++r) {
    std::vector<std::string> fields = {std::to_string(r + 1)};
    for (int entry = 1; entry <= 25; ++entry) {
      fields.push_back(kKinds[(entry - 1) % 4].values[static_cast<std::size_t>(r)]);
    }
    AddRecord(hp.data(), fields);
  }
}

// Rows 10 to 19 when the page starts after entry top.
std::string OneToAllPage(int top) {
  std::string page;
  for (int entry = top + 1; entry <= top + 10; ++entry) {
    if (entry <= 25) {
      const Kind& kind = kKinds[(entry - 1) % 4];
      page += TextsAtColumns(
          {{1, EntryName(entry)}, {15, kind.r}, {26, kind.slope}, {46, kind.intercept}});
    }
    page += "\n";
  }
  return page;
}

// Up and Down page the list, and so do PgUp and PgDn, as on the all-to-all list.
TEST(CorrelationOneToAllScreen, PagesWithEitherPairOfKeysWithinFixedLimits) {
  struct Case {
    const char* keys;
    int top;
  } cases[] = {
      {"<esc>", 0},
      {"<up><esc>", 0},  // already at the top
      {"<down><esc>", 10},
      {"<down><down><esc>", 20},                  // entries 21-25 and five blank rows
      {"<down><down><down><esc>", 30},            // ten blank rows
      {"<down><down><down><down><up><esc>", 20},  // the fourth DownArrow does nothing
      {"<pgdn><esc>", 10},
      {"<pgdn><down><pgdn><pgdn><esc>", 30},  // the keys mix, and stop at the same limit
      {"<pgdn><pgdn><up><pgup><esc>", 0},
      {"<down><home><end><esc>", 10},  // other keys neither page nor leave
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    HeadlessProgram hp;
    TwentyFiveEntries(hp);
    hp.Type(c.keys);
    CorrelationOneToAll(hp.session(), hp.data(), hp.program.correlation, 1, "Pearson");
    const std::string expected = OneToAllPage(c.top);
    EXPECT_EQ(hp.Rows(10, 19), expected) << LineDiff(expected, hp.Rows(10, 19));
    EXPECT_EQ(hp.program.correlation.list.ListTop, c.top);
    EXPECT_EQ(hp.session().CurrentReport, ReportShown::None);
  }
}

TEST(CorrelationOneToAllScreen, HeadingsAndHelpLine) {
  HeadlessProgram hp;
  TwentyFiveEntries(hp);
  hp.Type("<esc>");
  CorrelationOneToAll(hp.session(), hp.data(), hp.program.correlation, 1, "Spearman");
  const std::string heading =
      "Menu Print\n"
      "\n"
      "            S p e a r m a n   C o r r e l a t i o n   A n a l y s i s\n"
      "\n"
      "1 to All: Independent(X): X\n"
      "\n"
      "Dependent(Y)  r         Slope               Y Intersect\n"
      "------------  --------  ------------------  ------------------\n";
  EXPECT_EQ(hp.Rows(2, 9), heading) << LineDiff(heading, hp.Rows(2, 9));
  EXPECT_EQ(hp.Row(24), "←─→─1st Letter─change ◄─┘─select PgUp─PgDn─scroll Esc─stepback");
}

TEST(CorrelationOneToAllScreen, OnlyNumericOthersAndStrongestFirst) {
  HeadlessProgram hp;
  hp.data() = testing::OneToAllData();
  hp.Type("<esc>");
  CorrelationOneToAll(hp.session(), hp.data(), hp.program.correlation, 1, "Pearson");
  // DOWN r = -1 before HALF r = 0.5; FLAT has no r and comes last, blank; NAME is text.
  const std::string expected = TextsAtColumns({{1, "DOWN"},
                                               {15, "1.000000-"},
                                               {26, "         1.000000-"},
                                               {46, "         4.000000 "}}) +
                               "\n" +
                               TextsAtColumns({{1, "HALF"},
                                               {15, "0.500000 "},
                                               {26, "         0.500000 "},
                                               {46, "         1.000000 "}}) +
                               "\n" + "FLAT\n\n";
  EXPECT_EQ(hp.Rows(10, 13), expected) << LineDiff(expected, hp.Rows(10, 13));
  EXPECT_EQ(hp.Row(3), "1 pair has no r: a variable with a single value, or values too large.");
}

TEST(CorrelationOneToAllScreen, OnlyHeadingsWhenXIsTheOnlyNumericVariable) {
  HeadlessProgram hp;
  AddVariable(hp.data(), "X", "Numeric", 3);
  AddVariable(hp.data(), "NAME", "String", 6);
  AddRecord(hp.data(), {"1", "A"});
  AddRecord(hp.data(), {"2", "B"});
  hp.Type("<esc>");
  CorrelationOneToAll(hp.session(), hp.data(), hp.program.correlation, 1, "Pearson");
  EXPECT_EQ(hp.program.correlation.list.CorrCount, 0);
  EXPECT_EQ(hp.Row(9), "------------  --------  ------------------  ------------------");
  EXPECT_EQ(hp.Rows(10, 23), std::string(14, '\n'));
}

TEST(CorrelationOneToAllScreen, PrintsTheWholeListWithoutFormFeed) {
  HeadlessProgram hp;
  hp.data() = testing::OneToAllData();
  hp.Type("P<ret><esc>");
  CorrelationOneToAll(hp.session(), hp.data(), hp.program.correlation, 1, "Pearson");
  ASSERT_EQ(hp.printer.jobs.size(), 1u);
  EXPECT_EQ(hp.printer.jobs[0].device, "LPT1:");
  EXPECT_TRUE(hp.printer.jobs[0].closed);
  // Names as stored (centred in their width), then the pictures "#.####-  " and
  // "##########.####-  " twice; FLAT has no r, so its figures are blank, and a last line says
  // why, as row 3 does on the screen.
  const std::string expected =
      "             P e a r s o n   C o r r e l a t i o n   A n a l y s i s\r\n"
      "\r\n"
      "1 to All: Independent(X):  X \r\n"
      "\r\n"
      "Dependent(Y)  r       Slope             Y Intersect\r\n"
      "------------  ------  ----------------  ----------------\r\n"
      " DOWN         1.0000-           1.0000-           4.0000   \r\n"
      " HALF         0.5000            0.5000            1.0000   \r\n"
      " FLAT     " +
      std::string(4 + 9 + 18 + 18, ' ') +
      "\r\n"
      "1 pair has no r: a variable with a single value, or values too large.\r\n";
  EXPECT_EQ(hp.printer.jobs[0].bytes, expected);
  EXPECT_EQ(hp.Row(3), "1 pair has no r: a variable with a single value, or values too large.");
}

TEST(CorrelationListsScreen, TooFewRecordsAreRefused) {
  for (int records : {0, 1}) {
    SCOPED_TRACE(records);
    for (bool allToAll : {false, true}) {
      HeadlessProgram hp;
      AddVariable(hp.data(), "A", "Numeric", 3);
      AddVariable(hp.data(), "B", "Numeric", 3);
      if (records == 1) AddRecord(hp.data(), {"1", "2"});
      if (allToAll) {
        EXPECT_THROW(
            CorrelationAllToAll(hp.session(), hp.data(), hp.program.correlation, "Pearson"),
            RunStopped);
      } else {
        EXPECT_THROW(
            CorrelationOneToAll(hp.session(), hp.data(), hp.program.correlation, 1, "Pearson"),
            RunStopped);
      }
      EXPECT_EQ(hp.Row(3),
                records == 0 ? "Error -- There are no records to analyze.  Press Return."
                             : "Error -- A correlation needs at least two records.  Press Return.");
      EXPECT_EQ(hp.Beeps(), 1);
      EXPECT_EQ(hp.session().CurrentReport, ReportShown::None);
    }
  }
}

// A (1 2 3), a text variable, B (3 2 1), C (1 3 2): r(A,B) = -1, r(A,C) = 0.5, r(B,C) = -0.5.
void ThreePairs(HeadlessProgram& hp) {
  AddVariable(hp.data(), "A", "Numeric", 3);
  AddVariable(hp.data(), "S", "String", 3);
  AddVariable(hp.data(), "B", "Numeric", 3);
  AddVariable(hp.data(), "C", "Numeric", 3);
  AddRecord(hp.data(), {"1", "x", "3", "1"});
  AddRecord(hp.data(), {"2", "y", "2", "3"});
  AddRecord(hp.data(), {"3", "z", "1", "2"});
}

TEST(CorrelationAllToAllScreen, ListsEveryPairOnce) {
  HeadlessProgram hp;
  ThreePairs(hp);
  hp.Type("<esc>");
  CorrelationAllToAll(hp.session(), hp.data(), hp.program.correlation, "Pearson");
  const std::string expected =
      "Menu Print\n"
      "\n"
      "            P e a r s o n   C o r r e l a t i o n   A n a l y s i s\n"
      "\n"
      "All to All;\n"
      "\n"
      "Independent(X)  Dependent(Y)    r\n"
      "--------------  --------------  --------\n"
      "A               B               1.000000-\n"
      "A               C               0.500000\n"
      "B               C               0.500000-\n"
      "\n";
  EXPECT_EQ(hp.Rows(2, 13), expected) << LineDiff(expected, hp.Rows(2, 13));
  EXPECT_EQ(hp.Row(24), "←─→─1st Letter─change ◄─┘─select PgUp─PgDn─scroll Esc─stepback");
  EXPECT_EQ(hp.session().CurrentReport, ReportShown::None);
}

// clang-format off
const std::string kThreePairsPrinted =
    "\r\n"
    "             P e a r s o n   C o r r e l a t i o n   A n a l y s i s\r\n"
    "\r\n"
    "All to All\r\n"
    "\r\n"
    "Independent(X)  Dependent(Y)    r\r\n"
    "--------------  --------------  --------\r\n"
    // Names as stored, padded to 10, each followed by 6 blanks; r in "#.######-".
    " A        " "      " " B        " "      " "1.000000-\r\n"
    " A        " "      " " C        " "      " "0.500000 \r\n"
    " B        " "      " " C        " "      " "0.500000-\r\n"
    "\f\r\n";
// clang-format on

TEST(CorrelationAllToAllScreen, PrintsWithFormFeedAndAsksWhenNotReady) {
  struct Case {
    const char* name;
    int notReadyJobs;
    const char* keys;
    std::vector<std::string> jobs;
  };
  const Case cases[] = {
      {"ready", 0, "P<ret><esc>", {kThreePairsPrinted}},
      // Retry opens the printer again; the failed job received nothing.
      {"retry", 1, "P<ret><ret><esc>", {"", kThreePairsPrinted}},
      {"abort", 1, "P<ret><right><ret><esc>", {""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessProgram hp;
    ThreePairs(hp);
    hp.printer.notReadyJobs = c.notReadyJobs;
    hp.Type(c.keys);
    CorrelationAllToAll(hp.session(), hp.data(), hp.program.correlation, "Pearson");
    ASSERT_EQ(hp.printer.jobs.size(), c.jobs.size());
    for (std::size_t j = 0; j < c.jobs.size(); ++j) {
      EXPECT_EQ(hp.printer.jobs[j].bytes, c.jobs[j]);
      EXPECT_TRUE(hp.printer.jobs[j].closed);
    }
    EXPECT_EQ(hp.Row(3), "");
    EXPECT_EQ(hp.Beeps(), c.notReadyJobs);
  }
}

// 37 numeric variables of width 1, 666 pairs: the list holds the strongest 200.
void ThirtySevenVariables(HeadlessProgram& hp) {
  for (int v = 1; v <= 37; ++v) {
    AddVariable(hp.data(), std::string(1, static_cast<char>('0' + v)), "Numeric", 1);
  }
  unsigned seed = 7;
  for (int r = 1; r <= 5; ++r) {
    std::vector<std::string> fields;
    for (int v = 1; v <= 37; ++v) {
      seed = seed * 1103515245u + 12345u;
      fields.push_back(std::to_string((seed >> 16) % 10));
    }
    AddRecord(hp.data(), fields);
  }
}

// PgUp and PgDn page the list, and so do Up and Down, as on the one-to-all list.
TEST(CorrelationAllToAllScreen, PagesUpToEntry200AndSaysTheListIsCut) {
  struct Case {
    int pageDowns;
    int pageUps;
    int top;
    const char* down = "<pgdn>";
    const char* up = "<pgup>";
  } cases[] = {{19, 0, 190},
               {20, 0, 190},
               {21, 2, 170},
               {0, 1, 0},
               {20, 0, 190, "<down>", "<up>"},
               {3, 1, 20, "<down>", "<up>"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.pageDowns << " " << c.down << ", " << c.pageUps << " " << c.up);
    HeadlessProgram hp;
    ThirtySevenVariables(hp);
    std::string keys;
    for (int k = 0; k < c.pageDowns; ++k)
      keys += c.down;
    for (int k = 0; k < c.pageUps; ++k)
      keys += c.up;
    hp.Type(keys + "<esc>");
    CorrelationAllToAll(hp.session(), hp.data(), hp.program.correlation, "Pearson");
    const CorrelationList& list = hp.program.correlation.list;
    ASSERT_EQ(list.CorrCount, 200);
    EXPECT_EQ(list.ListTop, c.top);
    EXPECT_EQ(hp.Row(3), "Only the 200 strongest of 666 pairs are listed.");
    // The rows show entries top + 1 to top + 10 of the list.
    std::string expected;
    for (int j = c.top + 1; j <= c.top + 10; ++j) {
      std::string x(1, static_cast<char>('0' + list.CorrX[j]));
      std::string y(1, static_cast<char>('0' + list.CorrY[j]));
      std::string r = list.CorrRShown[j] ? FormatPicture("#.######-", list.CorrR[j]) : "";
      expected += TextsAtColumns({{1, x}, {17, y}, {33, r}}) + "\n";
    }
    EXPECT_EQ(hp.Rows(10, 19), expected) << LineDiff(expected, hp.Rows(10, 19));
  }
}

// A (10 20 30), B (300 200 100), C (1.5 9 4): no ranks, but ranked 1 2 3, 3 2 1 and 1 3 2, so
// Spearman's r(A,B) = -1, r(A,C) = 0.5, r(B,C) = -0.5, as for ThreePairs. The lines are those of
// the values: B = -10 A + 400 (SdB / SdA = 100 / 10); C: SdC = sqrt(29.1667 / 2) = 3.818813,
// slope 0.5 * 3.818813 / 10 = 0.190941, intercept 4.833333 - 0.190941 * 20 = 1.014520.
void ThreeValuePairs(HeadlessProgram& hp) {
  AddVariable(hp.data(), "A", "Numeric", 3);
  AddVariable(hp.data(), "B", "Numeric", 3);
  AddVariable(hp.data(), "C", "Numeric", 3);
  AddRecord(hp.data(), {"10", "300", "1.5"});
  AddRecord(hp.data(), {"20", "200", "9"});
  AddRecord(hp.data(), {"30", "100", "4"});
}

TEST(CorrelationListsScreen, SpearmanRanksTheValuesOnScreenAndPaper) {
  {
    HeadlessProgram hp;
    ThreeValuePairs(hp);
    hp.Type("P<ret><esc>");
    CorrelationOneToAll(hp.session(), hp.data(), hp.program.correlation, 1, "Spearman");
    const std::string expected =
        TextsAtColumns(
            {{1, "B"}, {15, "1.000000-"}, {26, "        10.000000-"}, {46, "       400.000000 "}}) +
        "\n" +
        TextsAtColumns(
            {{1, "C"}, {15, "0.500000 "}, {26, "         0.190941 "}, {46, "         1.014520 "}}) +
        "\n";
    EXPECT_EQ(hp.Rows(10, 11), expected) << LineDiff(expected, hp.Rows(10, 11));
    ASSERT_EQ(hp.printer.jobs.size(), 1u);
    const std::string& printed = hp.printer.jobs[0].bytes;
    EXPECT_NE(printed.find(" B            1.0000-          10.0000-         400.0000   \r\n"),
              std::string::npos)
        << printed;
    EXPECT_NE(printed.find(" C            0.5000            0.1909            1.0145   \r\n"),
              std::string::npos)
        << printed;
  }
  {
    HeadlessProgram hp;
    ThreeValuePairs(hp);
    hp.Type("P<ret><esc>");
    CorrelationAllToAll(hp.session(), hp.data(), hp.program.correlation, "Spearman");
    const std::string expected =
        "A               B               1.000000-\n"
        "A               C               0.500000\n"
        "B               C               0.500000-\n";
    EXPECT_EQ(hp.Rows(10, 12), expected) << LineDiff(expected, hp.Rows(10, 12));
    ASSERT_EQ(hp.printer.jobs.size(), 1u);
    EXPECT_NE(hp.printer.jobs[0].bytes.find(" B        "
                                            "      "
                                            " C        "
                                            "      "
                                            "0.500000-\r\n"),
              std::string::npos);
  }
}

TEST(CorrelationOneToAllScreen, LineTooWideForItsColumnsIsBlankWithTheReason) {
  // X = 1E-100 2E-100 3E-100: Y (1 3 2) has r = 0.5 and the slope 5E99, whose 100 digits would
  // run over the intercept's columns and past column 80; the intercept 1 fits. FLAT has no r.
  HeadlessProgram hp;
  AddVariable(hp.data(), "X", "Numeric", 6);
  AddVariable(hp.data(), "Y", "Numeric", 3);
  AddVariable(hp.data(), "FLAT", "Numeric", 4);
  AddRecord(hp.data(), {"1E-100", "1", "5"});
  AddRecord(hp.data(), {"2E-100", "3", "5"});
  AddRecord(hp.data(), {"3E-100", "2", "5"});
  hp.Type("<esc>");
  CorrelationOneToAll(hp.session(), hp.data(), hp.program.correlation, 1, "Pearson");
  EXPECT_EQ(hp.Row(10), TextsAtColumns({{1, "Y"}, {15, "0.500000"}, {46, "         1.000000"}}));
  EXPECT_EQ(hp.Row(3), "1 pair has no r (a variable with one value); too-wide figures are blank.");
}

// A printer that takes every line but fails when the job ends, as a print command that exits
// with an error does.
class FailsWhenTheJobEnds : public PrinterPort {
 public:
  std::unique_ptr<PrintJob> Open(std::string_view) override {
    ++jobs;
    return std::make_unique<Job>();
  }
  int jobs = 0;

 private:
  struct Job : PrintJob {
    bool Write(std::string_view) override { return true; }
    bool Close() override { return false; }
  };
};

TEST(CorrelationOneToAllScreen, PrintFailureAsksRetryOrAbort) {
  struct Case {
    const char* name;
    int notReadyJobs;
    long failAfterBytes;
    const char* keys;  // Print, the answers, then leave
    std::size_t jobs;
    bool printedAtLast;
    int beeps;
  };
  const Case cases[] = {
      {"ready", 0, -1, "P<ret><esc>", 1, true, 0},
      {"not ready, Abort", 1, -1, "P<ret><right><ret><esc>", 1, false, 1},
      {"not ready, Retry", 1, -1, "P<ret><ret><esc>", 2, true, 1},
      // Escape asks again; only Return answers.
      {"not ready, Escape, Abort", 1, -1, "P<ret><esc><right><ret><esc>", 1, false, 1},
      // Paper runs out after the title: the job is not printed, Abort leaves it at that.
      {"fails within the job", 0, 80, "P<ret><right><ret><esc>", 1, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessProgram hp;
    hp.data() = testing::OneToAllData();
    hp.printer.notReadyJobs = c.notReadyJobs;
    hp.printer.failAfterBytes = c.failAfterBytes;
    hp.Type(c.keys);
    CorrelationOneToAll(hp.session(), hp.data(), hp.program.correlation, 1, "Pearson");
    ASSERT_EQ(hp.printer.jobs.size(), c.jobs);
    EXPECT_TRUE(hp.printer.jobs.back().closed);
    EXPECT_EQ(hp.printer.jobs.back().bytes.find(" HALF ") != std::string::npos, c.printedAtLast);
    EXPECT_EQ(hp.Beeps(), c.beeps);
    EXPECT_FALSE(hp.session().ErrorFlag);
    // Row 3 holds the list's note again, not the question.
    EXPECT_EQ(hp.Row(3), "1 pair has no r: a variable with a single value, or values too large.");
  }

  // A destination that fails only when the job ends is not printed either.
  FailsWhenTheJobEnds port;
  HeadlessTerminal terminal;
  MemoryFileStore files;
  Session session(terminal, port, files);
  CorrelationState state;
  const DataSet data = testing::OneToAllData();
  terminal.Type("P<ret><ret><right><ret><esc>");  // Print, Retry, Abort
  CorrelationOneToAll(session, data, state, 1, "Pearson");
  EXPECT_EQ(port.jobs, 2);
  EXPECT_EQ(terminal.Beeps(), 2);
}

}  // namespace
}  // namespace tabulor
