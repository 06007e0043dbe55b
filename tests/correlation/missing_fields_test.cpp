// Each pair of variables is taken over the records where both are numbers (pairwise complete,
// as R's use = "pairwise.complete.obs"): a field that is blank or not a number is left out,
// never read as 0, and row 3 says how many were.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "correlation/correlation_reasons.hpp"
#include "correlation/correlation_reports.hpp"
#include "support/data_set_fixture.hpp"
#include "support/headless_program.hpp"
#include "support/key_script.hpp"
#include "support/printed_notes.hpp"
#include "support/shipped_tables.hpp"
#include "text/printout.hpp"

namespace tabulor {
namespace {

using nlohmann::json;
using testing::AddRecord;
using testing::AddVariable;
using testing::HeadlessProgram;

// Pearson's r by the textbook formula, Sxy / sqrt(Sxx Syy) about the means: a computation of
// its own, for the pairs the test has left out by hand.
double TextbookR(const std::vector<double>& x, const std::vector<double>& y) {
  const auto n = static_cast<double>(x.size());
  double mx = 0, my = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    mx += x[i] / n;
    my += y[i] / n;
  }
  double sxy = 0, sxx = 0, syy = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    sxy += (x[i] - mx) * (y[i] - my);
    sxx += (x[i] - mx) * (x[i] - mx);
    syy += (y[i] - my) * (y[i] - my);
  }
  return sxy / std::sqrt(sxx * syy);
}

using testing::WithoutLeftOut;

// X (Numeric), Y (Text) and Z (Numeric) with blanks, NA and other texts. By hand, the records
// where both are numbers: X and Y in rows 1, 4, 5, 7; X and Z in rows 1, 2, 4, 5; Y and Z in
// rows 1, 3, 4, 5.
DataSet Gappy() {
  DataSet data;
  AddVariable(data, "X", "Numeric", 4);
  AddVariable(data, "Y", "String", 4);
  AddVariable(data, "Z", "Numeric", 4);
  AddRecord(data, {"1", "2", "3"});
  AddRecord(data, {"2", "", "1"});
  AddRecord(data, {"", "3", "4"});
  AddRecord(data, {"4", "8", "2"});
  AddRecord(data, {"5", "9", "7"});
  AddRecord(data, {"NA", "7", "n/a"});
  AddRecord(data, {"7", "12", "-"});
  return data;
}
const std::vector<double> kXWithY = {1, 4, 5, 7};
const std::vector<double> kYWithX = {2, 8, 9, 12};
const std::vector<double> kXWithZ = {1, 2, 4, 5};
const std::vector<double> kZWithX = {3, 1, 2, 7};

// The records of Gappy where X and Y are both numbers, and nothing else.
DataSet XAndYPairs() {
  DataSet data;
  AddVariable(data, "X", "Numeric", 4);
  AddVariable(data, "Y", "String", 4);
  AddVariable(data, "Z", "Numeric", 4);
  AddRecord(data, {"1", "2", "3"});
  AddRecord(data, {"4", "8", "2"});
  AddRecord(data, {"5", "9", "7"});
  AddRecord(data, {"7", "12", "-"});
  return data;
}

const std::string kXYNote = "Note -- 2 X and 1 Y fields are blank or not a number; left out.";

TEST(CorrelationDetailReport, TakesTheRecordsWhereBothAreNumbers) {
  StatTables tables;
  ASSERT_NO_FATAL_FAILURE(testing::LoadShippedTables(tables));
  for (const char* method : {"Pearson", "Spearman"}) {
    for (const std::vector<std::string>& predictions :
         {std::vector<std::string>{}, std::vector<std::string>{"6"}}) {
      SCOPED_TRACE(std::string(method) + (predictions.empty() ? "" : ", predicted"));
      const ReportResult result =
          CorrelationDetailReport(Gappy(), tables, 1, 2, method, predictions);
      const ReportResult reference =
          CorrelationDetailReport(XAndYPairs(), tables, 1, 2, method, predictions);
      ASSERT_EQ(result.refusal, "");
      EXPECT_EQ(PrinterBytes(testing::WithoutNoteLines(result.printout, {kXYNote})),
                PrinterBytes(reference.printout));
      EXPECT_EQ(testing::PrintsNote(result.printout, kXYNote), !std::string(kXYNote).empty());
      EXPECT_EQ(WithoutLeftOut(result.figures), WithoutLeftOut(reference.figures));
      // The note on what was left out comes first, then those of the reference (Spearman's r
      // of these pairs is 1, with no t).
      std::vector<std::string> notes = {kXYNote};
      notes.insert(notes.end(), reference.notes.begin(), reference.notes.end());
      EXPECT_EQ(result.notes, notes);
      EXPECT_EQ(result.figures["n"], 4);
      EXPECT_EQ(result.figures["df"], 2);
      EXPECT_EQ(result.figures["left_out"], 3);
      EXPECT_EQ(result.figures["left_out_by_variable"], (json{{"X", 2}, {"Y", 1}}));
    }
  }
  const ReportResult pearson = CorrelationDetailReport(Gappy(), tables, 1, 2, "Pearson", {});
  EXPECT_NEAR(pearson.figures["r"].get<double>(), TextbookR(kXWithY, kYWithX), 1e-14);
}

TEST(CorrelationDetail, ShowsWhatWasLeftOutOnRowThree) {
  HeadlessProgram hp;
  testing::LoadShippedTables(hp.program.tables);
  hp.data() = Gappy();
  std::vector<Screen> noted;
  testing::PlayWithNotes(hp, {"<right><right>", "<ret>", "<esc>"}, noted);
  CorrelationDetail(hp.session(), hp.data(), hp.program.tables, hp.program.correlation, 1, 2,
                    "Pearson");
  ASSERT_EQ(noted.size(), 2u);
  EXPECT_EQ(testing::RowTrimmed(noted[0], 3), kXYNote);
  const ReportResult result =
      CorrelationDetailReport(hp.data(), hp.program.tables, 1, 2, "Pearson", {});
  EXPECT_EQ(PrinterBytes(result.printout), hp.printer.Printed());
  EXPECT_EQ(hp.program.correlation.detail.Df, 2);
}

TEST(CorrelationLists, EachPairHasItsOwnRecordsAndDegreesOfFreedom) {
  const ReportResult oneToAll = CorrelationOneToAllReport(Gappy(), 1, "Pearson");
  ASSERT_EQ(oneToAll.refusal, "");
  // X's only other numeric variable is Z (Y is Text).
  const json& entries = oneToAll.figures["entries"];
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0]["y"], "Z");
  EXPECT_EQ(entries[0]["n"], 4);
  EXPECT_EQ(entries[0]["df"], 2);
  EXPECT_NEAR(entries[0]["r"].get<double>(), TextbookR(kXWithZ, kZWithX), 1e-14);
  EXPECT_EQ(oneToAll.notes, std::vector<std::string>{
                                "Note -- 2 X and 2 Z fields are blank or not a number; left out."});
  EXPECT_EQ(oneToAll.figures["left_out"], 4);

  // The list agrees with the detail report of the same pair.
  StatTables tables;
  ASSERT_NO_FATAL_FAILURE(testing::LoadShippedTables(tables));
  const ReportResult detail = CorrelationDetailReport(Gappy(), tables, 1, 3, "Pearson", {});
  EXPECT_EQ(entries[0]["r"], detail.figures["r"]);
  EXPECT_EQ(entries[0]["slope"], detail.figures["slope"]);
  EXPECT_EQ(entries[0]["intercept"], detail.figures["intercept"]);

  const ReportResult allToAll = CorrelationAllToAllReport(Gappy(), "Spearman");
  ASSERT_EQ(allToAll.figures["entries"].size(), 1u);
  EXPECT_EQ(allToAll.figures["entries"][0]["n"], 4);
  const ReportResult spearman = CorrelationDetailReport(Gappy(), tables, 1, 3, "Spearman", {});
  EXPECT_EQ(allToAll.figures["entries"][0]["r"], spearman.figures["r"]);
}

TEST(CorrelationLists, APairInFewerThanTwoRecordsHasNoR) {
  DataSet data;
  AddVariable(data, "A", "Numeric", 3);
  AddVariable(data, "B", "Numeric", 3);
  AddVariable(data, "C", "Numeric", 3);
  AddRecord(data, {"1", "2", "x"});
  AddRecord(data, {"2", "4", "5"});
  AddRecord(data, {"3", "5", ""});
  const ReportResult result = CorrelationAllToAllReport(data, "Pearson");
  ASSERT_EQ(result.refusal, "");
  const json& entries = result.figures["entries"];
  ASSERT_EQ(entries.size(), 3u);
  // A with B first (every record); A with C and B with C in record 2 alone, without r.
  EXPECT_EQ(entries[0]["n"], 3);
  for (int k : {1, 2}) {
    SCOPED_TRACE(k);
    EXPECT_EQ(entries[k]["n"], 1);
    EXPECT_TRUE(entries[k]["r"].is_null());
    EXPECT_EQ(entries[k]["r_blank"], kTooFewPairsReason);
    EXPECT_TRUE(entries[k]["df"].is_null());
  }
  EXPECT_EQ(result.notes,
            (std::vector<std::string>{
                "Note -- 2 C fields are blank or not a number; left out.",
                "2 pairs have no r: too few records with both numbers, or a single value."}));
}

TEST(CorrelationReports, AVariableWithoutANumberOrTooFewPairsIsRefused) {
  DataSet data;
  AddVariable(data, "A", "Numeric", 3);
  AddVariable(data, "B", "String", 3);
  AddVariable(data, "C", "Numeric", 3);
  AddRecord(data, {"1", "NA", "1"});
  AddRecord(data, {"2", "", ""});
  AddRecord(data, {"", "x", "3"});
  struct Case {
    const char* what;
    std::function<void(HeadlessProgram&)> interactive;
    std::function<ReportResult(const DataSet&, const StatTables&)> entry;
    std::string refusal;
  };
  const Case cases[] = {
      {"detail, Y without a number",
       [](HeadlessProgram& hp) {
         CorrelationDetail(hp.session(), hp.data(), hp.program.tables, hp.program.correlation, 1, 2,
                           "Pearson");
       },
       [](const DataSet& d, const StatTables& t) {
         return CorrelationDetailReport(d, t, 1, 2, "Pearson", {});
       },
       "B has no numbers to analyze."},
      {"detail, one record with both",
       [](HeadlessProgram& hp) {
         CorrelationDetail(hp.session(), hp.data(), hp.program.tables, hp.program.correlation, 1, 3,
                           "Pearson");
       },
       [](const DataSet& d, const StatTables& t) {
         return CorrelationDetailReport(d, t, 1, 3, "Pearson", {});
       },
       "Too few records where A and C are both numbers."},
      {"one-to-all, X without a number",
       [](HeadlessProgram& hp) {
         CorrelationOneToAll(hp.session(), hp.data(), hp.program.correlation, 2, "Pearson");
       },
       [](const DataSet& d, const StatTables&) {
         return CorrelationOneToAllReport(d, 2, "Pearson");
       },
       "B has no numbers to analyze."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HeadlessProgram hp;
    testing::LoadShippedTables(hp.program.tables);
    hp.data() = data;
    const std::string shown = testing::RowWhileWaiting(hp, 3, [&] { c.interactive(hp); });
    EXPECT_EQ(shown, "Error -- " + c.refusal + "  Press Return.");
    EXPECT_EQ(hp.Beeps(), 1);
    EXPECT_EQ(hp.Row(13).find("One moment"), std::string::npos);  // the busy box went first
    const ReportResult result = c.entry(data, hp.program.tables);
    EXPECT_EQ(result.refusal, c.refusal);
    EXPECT_TRUE(result.printout.empty());
  }
}

}  // namespace
}  // namespace tabulor
