// Fields that are blank or not a number are left out of the distribution reports, never read as
// 0: a report over such data gives what the same report gives over only the records whose
// fields are numbers, and says on row 3 what it left out.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "distribution/distribution_reports.hpp"
#include "support/data_set_fixture.hpp"
#include "support/headless_program.hpp"
#include "support/key_script.hpp"
#include "support/printed_notes.hpp"
#include "support/shipped_tables.hpp"
#include "text/printout.hpp"

namespace tabulor {
namespace {

using testing::HeadlessProgram;
using Record = std::pair<std::string, std::string>;  // a value and its group

// The figures as data without what only the report with missing fields has.
nlohmann::json WithoutLeftOut(nlohmann::json figures) {
  figures = testing::WithoutLeftOut(std::move(figures));
  if (figures.contains("groups")) {
    for (nlohmann::json& group : figures["groups"])
      group.erase("left_out");
  }
  return figures;
}

// Plays Print and Escape at the report the call shows; gives row 3 as it stood when Print was
// chosen.
std::string RowThreeAtPrint(HeadlessProgram& hp, const std::function<void()>& report) {
  std::vector<Screen> noted;
  testing::PlayWithNotes(hp, {"<right>", "<ret>", "<esc>"}, noted);
  report();
  EXPECT_EQ(hp.printer.jobs.size(), 1U);
  return noted.empty() ? "" : testing::RowTrimmed(noted.front(), 3);
}

// A second variable, so that a record with a blank field is not a blank record, which would end
// the data set.
const testing::VariableSpec kId = {"ID", "String", 2};
std::vector<Record> Labelled(const std::vector<std::string>& fields) {
  std::vector<Record> records;
  for (const std::string& field : fields)
    records.emplace_back(field, "r");
  return records;
}

TEST(SingleDistributionReport, LeavesOutFieldsThatAreNotNumbers) {
  struct Case {
    const char* what;
    testing::VariableSpec variable;
    std::vector<std::string> fields;
    std::vector<std::string> numbers;  // the same fields without those left out, by hand
    std::string note;
  } cases[] = {
      {"typed blanks in a Numeric variable",
       {"SCORE", "Numeric", 6},
       {"5", "", "2", "9", "", "4"},
       {"5", "2", "9", "4"},
       "Note -- 2 SCORE fields are blank or not a number; left out."},
      {"NA and non-numbers in a Text variable",
       {"OZONE", "String", 6},
       {"41", "NA", "36", "n/a", "12%", "1,5", "12ab", "18", ""},
       {"41", "36", "18"},
       "Note -- 6 OZONE fields are blank or not a number; left out."},
      {"one field left out",
       {"X", "Numeric", 4},
       {"1", "2", "-", "3"},
       {"1", "2", "3"},
       "Note -- 1 X field is blank or not a number; left out."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HeadlessProgram hp;
    testing::AddPairs(hp.data(), c.variable, kId, Labelled(c.fields));
    const std::string row3 =
        RowThreeAtPrint(hp, [&] { SingleDistribution(hp.session(), hp.data(), 1); });
    EXPECT_EQ(row3, c.note);

    DataSet numbers;
    testing::AddPairs(numbers, c.variable, kId, Labelled(c.numbers));
    const ReportResult result = SingleDistributionReport(hp.data(), 1);
    const ReportResult reference = SingleDistributionReport(numbers, 1);
    EXPECT_EQ(PrinterBytes(result.printout), hp.printer.Printed());
    EXPECT_EQ(PrinterBytes(testing::WithoutNoteLines(result.printout, {c.note})),
              PrinterBytes(reference.printout));
    EXPECT_EQ(testing::PrintsNote(result.printout, c.note), !std::string(c.note).empty());
    EXPECT_EQ(result.notes, std::vector<std::string>{c.note});
    EXPECT_EQ(WithoutLeftOut(result.figures), WithoutLeftOut(reference.figures));
    EXPECT_EQ(result.figures["n"], c.numbers.size());
    EXPECT_EQ(result.figures["left_out"], c.fields.size() - c.numbers.size());
    EXPECT_EQ(result.figures["left_out_by_variable"][std::string(c.variable.name)],
              c.fields.size() - c.numbers.size());
    EXPECT_EQ(result.figures["notes"], nlohmann::json::array({c.note}));
  }
}

TEST(SingleDistributionReport, ATextVariableIsOrderedByItsNumbers) {
  // Text order would give 10, 100, 9 (Highest 9, Lowest 10, Range -1). By hand: n 4, median
  // (9 + 10) / 2 = 9.5, highest 100, lowest 2, range 98, mean 121 / 4 = 30.25.
  DataSet data;
  testing::AddValues(data, {"X", "String", 4}, {"9", "100", "10", "2", "NA"});
  const ReportResult result = SingleDistributionReport(data, 1);
  EXPECT_EQ(result.figures["n"], 4);
  EXPECT_EQ(result.figures["median"], 9.5);
  EXPECT_EQ(result.figures["highest"], 100);
  EXPECT_EQ(result.figures["lowest"], 2);
  EXPECT_EQ(result.figures["range"], 98);
  EXPECT_EQ(result.figures["mean"], 30.25);
  // The histogram runs from 2 over a range of 98: class 10 holds 100, class 1 the rest.
  EXPECT_EQ(result.figures["classes"][0]["count"], 3);
  EXPECT_EQ(result.figures["classes"][9]["count"], 1);
}

TEST(SingleDistributionReport, ADataSetWithoutMissingFieldsHasNoNote) {
  DataSet data;
  testing::AddValues(data, {"X", "Numeric", 4}, {"1", "2", "3"});
  const ReportResult result = SingleDistributionReport(data, 1);
  EXPECT_TRUE(result.notes.empty());
  EXPECT_EQ(result.figures["left_out"], 0);
  EXPECT_EQ(result.figures["left_out_by_variable"], nlohmann::json::object());
  EXPECT_EQ(result.figures["rows_below_blank"], 0);
}

TEST(SingleDistributionReport, RowsBelowABlankRowAreNotedAfterTheFieldsLeftOut) {
  HeadlessProgram hp;
  testing::AddPairs(hp.data(), {"X", "Numeric", 4}, kId, Labelled({"1", "NA", "3", "4"}));
  DataSet& data = hp.data();
  data.RecordTable[6] = data.RecordTable[1];  // row 5 blank, text in row 6
  const std::string row3 =
      RowThreeAtPrint(hp, [&] { SingleDistribution(hp.session(), hp.data(), 1); });
  const ReportResult result = SingleDistributionReport(data, 1);
  const std::vector<std::string> notes = {
      "Note -- 1 X field is blank or not a number; left out.",
      "Note -- Rows below blank row 5 are outside the data set: not analyzed."};
  EXPECT_EQ(row3, notes[0]);
  EXPECT_EQ(result.notes, notes);
  EXPECT_EQ(result.figures["n"], 3);
  EXPECT_EQ(result.figures["rows_below_blank"], 1);

  // Without a field left out, the rows outside are what row 3 tells.
  data.RecordTable[2].replace(0, 4, "   2");  // X is 2
  const ReportResult whole = SingleDistributionReport(data, 1);
  EXPECT_EQ(whole.notes, std::vector<std::string>{notes[1]});
}

TEST(PairedDistributionReport, EachGroupHoldsItsDependentNumbersOnly) {
  struct Case {
    const char* what;
    std::vector<Record> records;
    std::vector<Record> numbers;  // the records whose score is a number, by hand
    std::string note;
  } cases[] = {
      {"blanks and NA in both groups",
       {{"1", "M"},
        {"", "F"},
        {"4", "F"},
        {"NA", "M"},
        {"2", "M"},
        {"5", "F"},
        {"3", "M"},
        {"6", "F"},
        {"x", "F"}},
       {{"1", "M"}, {"4", "F"}, {"2", "M"}, {"5", "F"}, {"3", "M"}, {"6", "F"}},
       "Note -- 3 SCORE fields are blank or not a number; left out."},
      {"a blank group field is in no group",
       {{"1", "M"}, {"4", "F"}, {"9", ""}, {"2", "M"}, {"5", "F"}},
       {{"1", "M"}, {"4", "F"}, {"2", "M"}, {"5", "F"}},
       ""},
  };
  StatTables tables;
  ASSERT_NO_FATAL_FAILURE(testing::LoadShippedTables(tables));
  const testing::VariableSpec score = {"SCORE", "String", 6};
  const testing::VariableSpec sex = {"SEX", "String", 3};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HeadlessProgram hp;
    testing::AddPairs(hp.data(), score, sex, c.records);
    const std::string row3 = RowThreeAtPrint(
        hp, [&] { PairedDistribution(hp.session(), hp.data(), tables, 2, 1, "M", "F"); });
    EXPECT_EQ(row3, c.note);

    DataSet numbers;
    testing::AddPairs(numbers, score, sex, c.numbers);
    const ReportResult result = PairedDistributionReport(hp.data(), tables, 2, 1, "M", "F");
    const ReportResult reference = PairedDistributionReport(numbers, tables, 2, 1, "M", "F");
    EXPECT_EQ(PrinterBytes(result.printout), hp.printer.Printed());
    EXPECT_EQ(PrinterBytes(testing::WithoutNoteLines(result.printout, {c.note})),
              PrinterBytes(reference.printout));
    EXPECT_EQ(testing::PrintsNote(result.printout, c.note), !std::string(c.note).empty());
    EXPECT_EQ(WithoutLeftOut(result.figures), WithoutLeftOut(reference.figures));
    EXPECT_EQ(result.notes,
              c.note.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.note});
  }
}

TEST(PairedDistributionReport, CountsWhatEachGroupLeftOut) {
  StatTables tables;
  ASSERT_NO_FATAL_FAILURE(testing::LoadShippedTables(tables));
  DataSet data;
  testing::AddPairs(
      data, {"SCORE", "Numeric", 6}, {"G", "Numeric", 3},
      {{"1", "1"}, {"", "1"}, {"3", "1"}, {"4", "2"}, {"", "2"}, {"", "2"}, {"6", "2"}, {"", "3"}});
  const ReportResult result = PairedDistributionReport(data, tables, 2, 1, "1", "2");
  EXPECT_EQ(result.figures["groups"][0]["n"], 2);
  EXPECT_EQ(result.figures["groups"][0]["left_out"], 1);
  EXPECT_EQ(result.figures["groups"][1]["n"], 2);
  EXPECT_EQ(result.figures["groups"][1]["left_out"], 2);
  EXPECT_EQ(result.figures["left_out"], 3);  // group 3's blank is in neither group
  // By hand: means 2 and 5, squared deviations 2 and 2, pooled variance 4 / 2 = 2,
  // t = (2 - 5) / sqrt(2 * (1/2 + 1/2)) = -3 / sqrt(2), d.f. 2.
  EXPECT_NEAR(result.figures["t_ratio"].get<double>(), -3 / std::sqrt(2.0), 1e-12);
  EXPECT_EQ(result.figures["df"], 2);
}

TEST(PairedDistributionReport, ABlankGroupFieldIsNotTheGroupZero) {
  // A blank field of a Numeric G once read as 0: the record with 100 joined G = 0.
  StatTables tables;
  ASSERT_NO_FATAL_FAILURE(testing::LoadShippedTables(tables));
  DataSet data;
  testing::AddPairs(data, {"SCORE", "Numeric", 6}, {"G", "Numeric", 3},
                    {{"1", "0"}, {"100", ""}, {"3", "0"}, {"4", "1"}, {"6", "1"}});
  const ReportResult result = PairedDistributionReport(data, tables, 2, 1, "0", "1");
  EXPECT_EQ(result.figures["groups"][0]["n"], 2);
  EXPECT_EQ(result.figures["groups"][0]["mean"], 2);
  EXPECT_EQ(result.figures["groups"][0]["highest"], 3);
  EXPECT_EQ(result.figures["left_out"], 0);
}

TEST(DistributionReports, AVariableWithoutANumberIsRefused) {
  struct Case {
    const char* what;
    std::vector<Record> records;
    bool paired;
    std::string refusal;
  } cases[] = {
      {"single, every field text",
       {{"NA", "M"}, {"", "F"}, {"x", "M"}},
       false,
       "SCORE has no numbers to analyze."},
      {"paired, no number in a group",
       {{"NA", "M"}, {"", "M"}, {"3", "F"}, {"4", "F"}},
       true,
       "SCORE has no numbers for SEX = M."},
  };
  StatTables tables;
  ASSERT_NO_FATAL_FAILURE(testing::LoadShippedTables(tables));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HeadlessProgram hp;
    testing::AddPairs(hp.data(), {"SCORE", "String", 6}, {"SEX", "String", 3}, c.records);
    const std::string shown = testing::RowWhileWaiting(hp, 3, [&] {
      if (c.paired) {
        PairedDistribution(hp.session(), hp.data(), tables, 2, 1, "M", "F");
      } else {
        SingleDistribution(hp.session(), hp.data(), 1);
      }
    });
    EXPECT_EQ(shown, "Error -- " + c.refusal + "  Press Return.");
    EXPECT_EQ(hp.Beeps(), 1);
    const ReportResult result = c.paired
                                    ? PairedDistributionReport(hp.data(), tables, 2, 1, "M", "F")
                                    : SingleDistributionReport(hp.data(), 1);
    EXPECT_EQ(result.refusal, c.refusal);
    EXPECT_TRUE(result.printout.empty());
  }
}

}  // namespace
}  // namespace tabulor
