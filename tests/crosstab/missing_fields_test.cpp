// A record whose X or Y field is blank is left out of the crosstab; any other text, "NA" too, is
// a category as before.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "crosstab/crosstab_reports.hpp"
#include "support/data_set_fixture.hpp"
#include "support/headless_program.hpp"
#include "support/key_script.hpp"
#include "support/printed_notes.hpp"
#include "support/shipped_tables.hpp"

namespace tabulor {
namespace {

using testing::HeadlessProgram;
using Rows = std::vector<std::pair<std::string, std::string>>;

// yType lets one test read Y as numbers; the others compare it as text.
DataSet MakeData(const Rows& rows, std::string_view yType = "String") {
  DataSet data;
  testing::AddPairs(data, {"X", "String", 4}, {"Y", yType, 4}, rows);
  return data;
}

using testing::WithoutLeftOut;

// By hand: the records without a blank field are (a, 1) twice, (b, 1), (b, NA), (NA, 1).
const Rows kWithBlanks = {{"a", "1"},  {"", "1"},   {"b", "1"}, {"a", ""},
                          {"b", "NA"}, {"NA", "1"}, {"a", "1"}, {"b", ""}};
// These are the records of kWithBlanks in the same order, without the three that have a blank
// field.
const Rows kFilled = {{"a", "1"}, {"b", "1"}, {"b", "NA"}, {"NA", "1"}, {"a", "1"}};
// The note counts fields, one blank X and two blank Y. No record is blank in both, so here the sum
// is also the number of records left out.
const std::string kNote = "Note -- 1 X and 2 Y fields are blank; left out.";

// Leaving records out must give the same table as never having had them. The two reports may
// differ only in the note and in the left-out figures, which are removed before comparing.
TEST(CrossTabulationReport, LeavesOutBlankFieldsAndKeepsOtherTexts) {
  StatTables tables;
  ASSERT_NO_FATAL_FAILURE(testing::LoadShippedTables(tables));
  const ReportResult result = CrossTabulationReport(MakeData(kWithBlanks), tables, 1, 2, false);
  const ReportResult reference = CrossTabulationReport(MakeData(kFilled), tables, 1, 2, false);
  ASSERT_EQ(result.refusal, "");
  EXPECT_EQ(PrinterBytes(testing::WithoutNoteLines(result.printout, {kNote})),
            PrinterBytes(reference.printout));
  EXPECT_EQ(testing::PrintsNote(result.printout, kNote), !std::string(kNote).empty());
  EXPECT_EQ(WithoutLeftOut(result.figures), WithoutLeftOut(reference.figures));
  EXPECT_EQ(result.notes, std::vector<std::string>{kNote});
  EXPECT_EQ(result.figures["n"], 5);
  // Capitals sort before small letters, so NA comes first, as an ordinary category.
  EXPECT_EQ(result.figures["x_categories"], (nlohmann::json{"NA", "a", "b"}));
  // Of the 8 records 3 are left out, which leaves the n of 5 above.
  EXPECT_EQ(result.figures["left_out"], 3);
}

// Three key groups give two screens, one before the printing and one after it, and the note must
// stand on both.
TEST(CrossTabulation, ShowsWhatWasLeftOutOnRowThreeAndAfterAPrintout) {
  HeadlessProgram hp;
  testing::LoadShippedTables(hp.program.tables);
  hp.data() = MakeData(kWithBlanks);
  std::vector<Screen> atKeys;
  testing::PlayWithNotes(hp, {"<right>", "<ret>", "<esc>"}, atKeys);
  CrossTabulation(hp.session(), hp.data(), hp.program.tables, hp.program.crosstab, 1, 2);
  ASSERT_EQ(atKeys.size(), 2u);
  EXPECT_EQ(testing::RowTrimmed(atKeys[0], 3), kNote);
  EXPECT_EQ(testing::RowTrimmed(atKeys[1], 3), kNote);
  const ReportResult result = CrossTabulationReport(hp.data(), hp.program.tables, 1, 2, false);
  EXPECT_EQ(PrinterBytes(result.printout), hp.printer.Printed());
}

// Category 0 must hold only (a, 0) and (b, 0), a total of 2 out of n = 3. If the blank counted as
// 0, the total would be 3 and n would be 4.
TEST(CrossTabulationReport, ABlankNumericFieldIsNoCategoryZero) {
  // A blank Y once read as 0 and joined the records of 0.
  StatTables tables;
  ASSERT_NO_FATAL_FAILURE(testing::LoadShippedTables(tables));
  const ReportResult result = CrossTabulationReport(
      MakeData({{"a", "0"}, {"a", ""}, {"b", "1"}, {"b", "0"}}, "Numeric"), tables, 1, 2, false);
  EXPECT_EQ(result.figures["n"], 3);
  EXPECT_EQ(result.figures["rows"][0]["label"], "0");
  EXPECT_EQ(result.figures["rows"][0]["total"], 2);
}

TEST(CrossTabulationReport, RefusedWhenEveryRecordHasABlank) {
  StatTables tables;
  ASSERT_NO_FATAL_FAILURE(testing::LoadShippedTables(tables));
  // Both variables have a value somewhere, but no record has the two together, so nothing is left
  // to count although the data set is not empty. The refusal therefore differs from the one for no
  // records.
  const Rows rows = {{"a", ""}, {"", "1"}};
  const ReportResult result = CrossTabulationReport(MakeData(rows), tables, 1, 2, false);
  EXPECT_EQ(result.refusal, "X or Y is blank in every record.");
  HeadlessProgram hp;
  // The interactive command must stop with the same text, shown on row 3 while it waits for
  // Return.
  hp.data() = MakeData(rows);
  const std::string shown = testing::RowWhileWaiting(hp, 3, [&] {
    CrossTabulation(hp.session(), hp.data(), hp.program.tables, hp.program.crosstab, 1, 2);
  });
  EXPECT_EQ(shown, "Error -- " + result.refusal + "  Press Return.");
}

}  // namespace
}  // namespace tabulor
