// The command entries against the interactive reports: what Print sends, the note on row 3 at
// that Print, and the refusals.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "distribution/distribution_reports.hpp"
#include "support/data_set_fixture.hpp"
#include "support/headless_program.hpp"
#include "support/key_script.hpp"
#include "support/shipped_tables.hpp"
#include "text/printout.hpp"

namespace tabulor {
namespace {

using testing::HeadlessProgram;
using Record = std::pair<std::string, std::string>;  // a value and its group

const testing::VariableSpec kX = {"X", "Numeric", 10};
const testing::VariableSpec kScore = {"SCORE", "Numeric", 6};
const testing::VariableSpec kSex = {"SEX", "String", 3};

// Plays Print and Escape at the report the call shows; gives row 3 as it stood when Print was
// chosen (blank when the report has no note).
std::string PrintInteractively(HeadlessProgram& hp, const std::function<void()>& report) {
  // The keys are set up before report() runs, because the interactive report takes its input while
  // it runs. noted is declared outside both calls, since it is read only after report() has
  // returned.
  std::vector<Screen> noted;
  testing::PlayWithNotes(hp, {"<right>", "<ret>", "<esc>"}, noted);
  report();
  // Exactly one job: the callers compare all that the printer received, so a second job would be
  // mixed into those bytes. EXPECT is used because ASSERT needs a function that returns void.
  EXPECT_EQ(hp.printer.jobs.size(), 1U);
  return noted.empty() ? "" : testing::RowTrimmed(noted.front(), 3);
}

// Puts row 3 into the shape of ReportResult::notes. A blank row must give an empty list, not a
// list holding one empty string, or the cases without a note would fail the comparison.
std::vector<std::string> NoteOf(const std::string& row3) {
  if (row3.empty()) return {};
  return {row3};
}

// Each case gives the same records to the interactive command and then to the report function, and
// asks for equal printer bytes and equal notes. The last case has mean 2E200 and deviations of
// 1E200, whose squares of 1E400 pass the double limit of about 1.8E308.
TEST(SingleDistributionReport, PrintsWhatTheInteractivePrintSends) {
  struct Case {
    const char* what;
    std::vector<std::string> values;
  } cases[] = {
      {"the worked example", {"5", "2", "9", "4", "7", "4", "5", "4"}},
      {"no spread, with a note", {"5", "5", "5"}},
      {"values that need an exponent picture", {"9999999999", "-999999999", "5"}},
      {"a variance beyond double range", {"1E200", "3E200", "2E200"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HeadlessProgram hp;
    testing::AddValues(hp.data(), kX, c.values);
    const std::string row3 =
        PrintInteractively(hp, [&] { SingleDistribution(hp.session(), hp.data(), 1); });

    const ReportResult result = SingleDistributionReport(hp.data(), 1);
    EXPECT_EQ(result.refusal, "");
    EXPECT_EQ(PrinterBytes(result.printout), hp.printer.Printed());
    EXPECT_EQ(result.notes, NoteOf(row3));
  }
}

// The third case needs the exponent: the means 10.005 and 20.005 differ by 10, the standard error
// of that difference is sqrt(0.00005), about 0.00707, and t is about -1414, too long for two
// digits before the point.
TEST(PairedDistributionReport, PrintsWhatTheInteractivePrintSends) {
  struct Case {
    const char* what;
    std::vector<Record> records;
  } cases[] = {
      {"the worked example",
       {{"1", "M"}, {"4", "F"}, {"2", "M"}, {"5", "F"}, {"3", "M"}, {"6", "F"}}},
      {"one record a group, with a note", {{"3", "M"}, {"5", "F"}}},
      {"t with an exponent", {{"10", "M"}, {"10.01", "M"}, {"20", "F"}, {"20.01", "F"}}},
      {"values beyond the squares' range", {{"1E200", "M"}, {"2E200", "M"}, {"5E200", "F"}}},
  };
  StatTables tables;
  // A fatal failure inside a helper ends only the helper, so the macro is needed to end the test
  // too; otherwise the cases would run on tables that did not load.
  ASSERT_NO_FATAL_FAILURE(testing::LoadShippedTables(tables));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HeadlessProgram hp;
    testing::AddPairs(hp.data(), kScore, kSex, c.records);
    const std::string row3 = PrintInteractively(
        hp, [&] { PairedDistribution(hp.session(), hp.data(), tables, 2, 1, "M", "F"); });

    const ReportResult result = PairedDistributionReport(hp.data(), tables, 2, 1, "M", "F");
    EXPECT_EQ(result.refusal, "");
    EXPECT_EQ(PrinterBytes(result.printout), hp.printer.Printed());
    EXPECT_EQ(result.notes, NoteOf(row3));
  }
}

// The refusal as a value is the interactive refusal on row 3 without "  Press Return.".
TEST(DistributionReports, RefusalsAreTheInteractiveOnes) {
  // refusal is written as row 3 shows it, with the "Error -- " prefix but without the prompt. x
  // and y are read only when paired is true.
  struct Case {
    const char* what;
    std::vector<Record> records;
    bool paired;
    const char* x;
    const char* y;
    std::string refusal;
  } cases[] = {
      {"single, no records", {}, false, "", "", "Error -- There are no records to analyze."},
      {"paired, no records", {}, true, "M", "F", "Error -- There are no records to analyze."},
      {"paired, no x",
       {{"1", "M"}, {"2", "F"}},
       true,
       "Z",
       "F",
       "Error -- No records for SEX = Z."},
      {"paired, no y", {{"1", "M"}, {"2", "F"}}, true, "M", "", "Error -- No records for SEX = ."},
  };
  StatTables tables;
  ASSERT_NO_FATAL_FAILURE(testing::LoadShippedTables(tables));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HeadlessProgram hp;
    testing::AddPairs(hp.data(), kScore, kSex, c.records);
    const std::string shown = testing::RowWhileWaiting(hp, 3, [&] {
      if (c.paired) {
        PairedDistribution(hp.session(), hp.data(), tables, 2, 1, c.x, c.y);
      } else {
        SingleDistribution(hp.session(), hp.data(), 1);
      }
    });
    EXPECT_EQ(shown, c.refusal + "  Press Return.");

    const ReportResult result = c.paired
                                    ? PairedDistributionReport(hp.data(), tables, 2, 1, c.x, c.y)
                                    : SingleDistributionReport(hp.data(), 1);
    EXPECT_EQ("Error -- " + result.refusal, c.refusal);
    EXPECT_TRUE(result.printout.empty());
    EXPECT_TRUE(result.notes.empty());
    // Even a refused report has figures: they name the analysis and repeat the refusal, while the
    // printout and the notes stay empty.
    EXPECT_EQ(result.figures["analysis"], c.paired ? "paired" : "single");
    EXPECT_EQ("Error -- " + result.figures["refusal"].get<std::string>(), c.refusal);
  }
}

}  // namespace
}  // namespace tabulor
