// A record whose dependent field is blank or not a number, or whose group field is blank, is in
// no group of the analysis of variance: the report is that of the other records, with a note.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "anova/analysis_of_variance.hpp"
#include "support/data_set_fixture.hpp"
#include "support/headless_program.hpp"
#include "support/key_script.hpp"
#include "support/printed_notes.hpp"
#include "support/shipped_tables.hpp"

namespace tabulor {
namespace {

using testing::HeadlessProgram;
using Rows = std::vector<std::pair<std::string, std::string>>;

// TREAT (String, 7) and SCORE (String, 7: a file's NA and n/a stay as they were).
DataSet MakeData(const Rows& rows) {
  DataSet data;
  testing::AddPairs(data, {"TREAT", "String", 7}, {"SCORE", "String", 7}, rows);
  return data;
}

using testing::WithoutLeftOut;

// The worked example A (1, 2), B (3), C (4, 5, 6) among records that are in no group. By hand:
// grand mean 21 / 6 = 3.5, SSB = 2 * 2^2 + 1 * 0.5^2 + 3 * 1.5^2 = 15 on 2 d.f., SSW = 0.5 + 0 +
// 2 = 2.5 on 3 d.f., F = 7.5 / (2.5 / 3) = 9.
const Rows kWithMissing = {{"C", "4"}, {"A", "NA"},  {"A", "1"},   {"", "7"},
                           {"B", "3"}, {"C", "5"},   {"B", ""},    {"A", "2"},
                           {"C", "6"}, {"C", "n/a"}, {"B", "1,5"}, {"", "x"}};
const Rows kWorkedExample = {{"C", "4"}, {"A", "1"}, {"B", "3"},
                             {"C", "5"}, {"A", "2"}, {"C", "6"}};
const std::string kNote = "Note -- 5 SCORE and 2 TREAT fields are blank or not a number; left out.";

TEST(AnalysisOfVarianceReport, LeavesOutRecordsWithoutANumberOrAGroup) {
  StatTables tables;
  ASSERT_NO_FATAL_FAILURE(testing::LoadShippedTables(tables));
  for (bool groupDetail : {false, true}) {
    SCOPED_TRACE(groupDetail ? "group detail" : "summary");
    const ReportResult result =
        AnalysisOfVarianceReport(MakeData(kWithMissing), tables, 1, 2, groupDetail);
    const ReportResult reference =
        AnalysisOfVarianceReport(MakeData(kWorkedExample), tables, 1, 2, groupDetail);
    ASSERT_EQ(result.refusal, "");
    EXPECT_EQ(PrinterBytes(testing::WithoutNoteLines(result.printout, {kNote})),
              PrinterBytes(reference.printout));
    EXPECT_EQ(testing::PrintsNote(result.printout, kNote), !std::string(kNote).empty());
    EXPECT_EQ(WithoutLeftOut(result.figures), WithoutLeftOut(reference.figures));
    EXPECT_EQ(result.notes, std::vector<std::string>{kNote});
    EXPECT_EQ(result.figures["notes"], nlohmann::json::array({kNote}));
    EXPECT_EQ(result.figures["left_out_by_variable"], (nlohmann::json{{"SCORE", 5}, {"TREAT", 2}}));
    EXPECT_EQ(result.figures["n"], 6);
    EXPECT_EQ(result.figures["df_between"], 2);
    EXPECT_EQ(result.figures["df_within"], 3);
    EXPECT_DOUBLE_EQ(result.figures["f"].get<double>(), 9);
  }
}

TEST(AnalysisOfVariance, ShowsWhatWasLeftOutOnRowThree) {
  HeadlessProgram hp;
  testing::LoadShippedTables(hp.program.tables);
  hp.data() = MakeData(kWithMissing);
  std::vector<Screen> atPrint;
  testing::PlayWithNotes(hp, {"<left>", "<ret><esc>"}, atPrint);
  AnalysisOfVariance(hp.session(), hp.data(), hp.program.tables, hp.program.anova, 1, 2);
  ASSERT_EQ(atPrint.size(), 1u);
  EXPECT_EQ(testing::RowTrimmed(atPrint[0], 3), kNote);
  const ReportResult result = AnalysisOfVarianceReport(hp.data(), hp.program.tables, 1, 2, false);
  EXPECT_EQ(PrinterBytes(result.printout), hp.printer.Printed());
}

TEST(AnalysisOfVarianceReport, ABlankGroupIsNoGroupOfItsOwn) {
  // A blank TREAT once made a group of blanks: with it, three groups and other figures.
  StatTables tables;
  ASSERT_NO_FATAL_FAILURE(testing::LoadShippedTables(tables));
  const ReportResult result = AnalysisOfVarianceReport(
      MakeData({{"A", "1"}, {"", "9"}, {"A", "2"}, {"B", "4"}, {"B", "6"}}), tables, 1, 2, true);
  EXPECT_EQ(result.figures["groups"].size(), 2u);
  EXPECT_EQ(result.figures["df_between"], 1);
  EXPECT_EQ(result.figures["grand_mean"], 3.25);  // (1 + 2 + 4 + 6) / 4
}

TEST(AnalysisOfVarianceReport, RefusesWithoutNumbersOrGroups) {
  struct Case {
    const char* what;
    Rows rows;
    std::string refusal;
  };
  const Case cases[] = {
      {"no number", {{"A", "NA"}, {"B", ""}, {"B", "x"}}, "SCORE has no numbers to analyze."},
      {"no group where there is a number",
       {{"", "1"}, {"A", "NA"}, {"", "2"}},
       "TREAT is blank wherever SCORE is a number."},
      {"one group left",
       {{"A", "1"}, {"B", "NA"}, {"A", "2"}},
       " TREAT  contains one group only (2 or more needed)."},
  };
  StatTables tables;
  ASSERT_NO_FATAL_FAILURE(testing::LoadShippedTables(tables));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ReportResult result = AnalysisOfVarianceReport(MakeData(c.rows), tables, 1, 2, false);
    EXPECT_EQ(result.refusal, c.refusal);
    EXPECT_TRUE(result.printout.empty());

    HeadlessProgram hp;
    hp.data() = MakeData(c.rows);
    const std::string shown = testing::RowWhileWaiting(hp, 3, [&] {
      AnalysisOfVariance(hp.session(), hp.data(), hp.program.tables, hp.program.anova, 1, 2);
    });
    EXPECT_EQ(shown, "Error -- " + c.refusal + "  Press Return.");
  }
}

}  // namespace
}  // namespace tabulor
