// The command entry of the crosstab: what it prints against the interactive Print, its refusals,
// and its figures as JSON against the page and the printout.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "crosstab/crosstab_figures.hpp"
#include "crosstab/crosstab_page.hpp"
#include "crosstab/crosstab_reports.hpp"
#include "support/data_set_fixture.hpp"
#include "support/headless_program.hpp"
#include "support/key_script.hpp"
#include "support/shipped_tables.hpp"
#include "text/number_picture.hpp"

namespace tabulor {
namespace {

using testing::HeadlessProgram;
using Rows = std::vector<std::pair<std::string, std::string>>;

// X (String, 4) against Y (Numeric, 4).
DataSet MakeData(const Rows& rows) {
  // Fields 1 and 2 of this data set are the X and Y that the later calls select with their
  // arguments 1, 2.
  DataSet data;
  testing::AddPairs(data, {"X", "String", 4}, {"Y", "Numeric", 4}, rows);
  return data;
}

using testing::ShippedTables;

// X categories a, b, c against Y 1 and 2: a is always 1, c always 2, b once each.
const Rows kThreeByTwo = {{"c", "2"}, {"a", "1"}, {"b", "1"}, {"c", "2"}, {"b", "2"}, {"a", "1"}};
// One Y category: no d.f.
const Rows kOneCategory = {{"a", "1"}, {"b", "1"}};
// 7 X categories (the 132-column printout) against 6 Y categories, some written two ways.
Rows SevenBySix() {
  // The multipliers 5 and 3 share no factor with 6 and 7, so i from 0 to 41 reaches each of the 42
  // cells once and the last 18 records give 18 cells a second count. For i = 4, y is 20 % 6 = 2
  // and X is 12 % 7 = 5, which makes the record (D5, 2.0). Neither variable's categories first
  // appear in sorted order.
  Rows rows;
  for (int i = 0; i < 60; ++i) {
    const int y = i * 5 % 6;
    rows.push_back(
        {"D" + std::to_string(i * 3 % 7), y == 2 && i % 2 == 0 ? "2.0" : std::to_string(y)});
  }
  return rows;
}
// 10 x 10 categories on the diagonal: a chi-square beyond its picture and a d.f. beyond the table.
Rows TenByTen() {
  // Each row and column totals 20 of 200 records, so every expected count is 20 * 20 / 200 = 2.
  // The diagonal gives 10 * 18 * 18 / 2 = 1620 and the 90 empty cells 90 * 2 * 2 / 2 = 180,
  // together chi-square 1800 with 9 * 9 = 81 d.f.
  Rows rows;
  for (int k = 0; k < 10; ++k) {
    for (int i = 0; i < 20; ++i)
      rows.push_back({"C" + std::to_string(k), std::to_string(k)});
  }
  return rows;
}

// The same records go through the scripted interactive command and through the report call, and
// the two must send the printer identical bytes.
TEST(CrossTabulationReport, PrintsWhatTheInteractivePrintSends) {
  struct Case {
    const char* what;
    Rows rows;
    bool wide;
  };
  const Case cases[] = {
      {"three by two", kThreeByTwo, false},  {"three by two, wide", kThreeByTwo, true},
      {"one category", kOneCategory, false}, {"seven by six", SevenBySix(), false},
      {"ten by ten", TenByTen(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new program for each case keeps the job list empty at the start, which the count of one
    // job below relies on.
    HeadlessProgram hp;
    testing::LoadShippedTables(hp.program.tables);
    hp.data() = MakeData(c.rows);
    // The interactive command takes the wide choice from this setting, while the report gets it as
    // an argument; both must have c.wide or the widths would differ.
    hp.program.crosstab.PrintWide = c.wide;
    std::vector<Screen> atPrint;
    // The keys have to be queued before CrossTabulation runs, since it reads them as it goes. Two
    // key groups leave one screen in atPrint, taken between choosing Print and pressing Return.
    testing::PlayWithNotes(hp, {"<right>", "<ret><esc>"}, atPrint);
    CrossTabulation(hp.session(), hp.data(), hp.program.tables, hp.program.crosstab, 1, 2);
    ASSERT_EQ(hp.printer.jobs.size(), 1u);

    const ReportResult result = CrossTabulationReport(hp.data(), hp.program.tables, 1, 2, c.wide);
    EXPECT_EQ(result.refusal, "");
    // Comparing bytes instead of lines also covers the control characters and the line ends.
    EXPECT_EQ(PrinterBytes(result.printout), hp.printer.Printed());
    ASSERT_EQ(atPrint.size(), 1u);
    // Notes appear on row 3, so a blank row there is the screen's counterpart of the empty
    // result.notes.
    EXPECT_EQ(testing::RowTrimmed(atPrint[0], 3), "");
    EXPECT_TRUE(result.notes.empty());
  }
}

// A refusal has to read the same from both entries, apart from the prefix and the prompt that the
// interactive notice puts around it.
TEST(CrossTabulationReport, RefusesWithTheTextTheNoticeShows) {
  // Eleven categories are one more than the limit of 10. Each list varies one variable and holds
  // the other at a single category, so only one of them can cause the refusal.
  Rows elevenX, elevenY;
  for (int i = 11; i >= 1; --i) {
    elevenX.push_back({std::to_string(i), "1"});
    elevenY.push_back({"x", std::to_string(i)});
  }
  struct Case {
    const char* what;
    Rows rows;
    std::string refusal;
  };
  const Case cases[] = {
      {"no records", {}, "Error -- There are no records to analyze."},
      {"eleven X categories", elevenX,
       "Error --  X   contains too many groups (maximum 10 allowed)."},
      {"eleven Y categories", elevenY,
       "Error --  Y   contains too many groups (maximum 10 allowed)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const DataSet data = MakeData(c.rows);
    const ReportResult result = CrossTabulationReport(data, ShippedTables(), 1, 2, false);
    // The report's refusal comes without the "Error -- " that begins the expected text, so it is
    // put in front here.
    EXPECT_EQ("Error -- " + result.refusal, c.refusal);
    EXPECT_TRUE(result.printout.empty());

    HeadlessProgram hp;
    hp.data() = data;
    // The notice waits for Return, so row 3 has to be captured during the wait, while the command
    // is still running inside the lambda.
    const std::string shown = testing::RowWhileWaiting(hp, 3, [&] {
      CrossTabulation(hp.session(), hp.data(), hp.program.tables, hp.program.crosstab, 1, 2);
    });
    EXPECT_EQ(shown, c.refusal + "  Press Return.");
  }
}

// A JSON figure in its picture.
std::string InPicture(const nlohmann::json& figure, std::string_view picture) {
  // get<double> throws on a JSON null, so this serves only figures that are present, not the p of
  // a table without d.f.
  return FormatPicture(picture, figure.get<double>());
}

// Whether the page shows text from (row, col) on.
::testing::AssertionResult Shows(const Page& page, int row, int col, const std::string& text) {
  // Columns count from 1 and string positions from 0, hence col - 1. Near the end of the row
  // substr returns fewer characters, and the comparison then fails as it should.
  const std::string there = page.Row(row).substr(static_cast<std::size_t>(col - 1), text.size());
  if (there == text) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "row " << row << ", column " << col << ": '" << there
                                       << "' instead of '" << text << "'";
}

// For a text of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the first
// erase empties the string and the second has nothing to remove.
std::string Trimmed(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  text.erase(0, text.find_first_not_of(' '));
  return text;
}

// Every category is checked on the screenful that shows it.
TEST(CrossTabulationReport, EveryJsonFigureIsThePagesFigureInItsPicture) {
  // The four tables cover a plain one, one without d.f., one wider than a screenful, and one with
  // a chi-square that needs its other picture.
  for (const Rows& rows : {kThreeByTwo, kOneCategory, SevenBySix(), TenByTen()}) {
    const DataSet data = MakeData(rows);
    SCOPED_TRACE(std::to_string(data.RecordCount) + " records");
    const StatTables tables = ShippedTables();
    // The page is drawn from these figures and the JSON comes from a separate report call on the
    // same data, so agreement ties the two paths together.
    const CrosstabFigures figures = CrosstabFiguresOf(data, tables, 1, 2);
    const ReportResult result = CrossTabulationReport(data, tables, 1, 2, false);
    const nlohmann::json& json = result.figures;

    EXPECT_EQ(json["schema"], 1);
    EXPECT_EQ(json["analysis"], "crosstab");
    EXPECT_EQ(json["x"], "X");
    EXPECT_EQ(json["y"], "Y");
    // None of these tables has a blank field, so n and the grand total both equal the number of
    // records.
    EXPECT_EQ(json["n"], data.RecordCount);
    EXPECT_EQ(json["grand_total"], data.RecordCount);
    const Page first = CrosstabPage(figures, 0, 0);
    EXPECT_TRUE(Shows(first, 6, 29, "d.f.: " + InPicture(json["df"], kCrosstabTotalPicture)));
    EXPECT_TRUE(Shows(
        first, 6, 42,
        "Chi-Square: " +
            InPicture(json["chi_square"], ChiSquarePictureOf(json["chi_square"].get<double>()))));
    // The printout's heading line ends with the whole p text.
    const std::string heading = result.printout.at(json["x_categories"].size() > 5 ? 4 : 3).text;
    // A condensed printout has one more control line before the title, which moves the heading
    // from index 3 to 4. The p text is joined directly to the chi-square, so the blank between
    // them is the last column of the picture.
    EXPECT_TRUE(heading.ends_with(
        InPicture(json["chi_square"], ChiSquarePictureOf(json["chi_square"].get<double>())) +
        json["p_text"].get<std::string>()))
        << heading;

    const nlohmann::json& columns = json["x_categories"];
    const nlohmann::json& rowsJson = json["rows"];
    ASSERT_EQ(columns.size(), static_cast<std::size_t>(figures.CrossXCount));
    ASSERT_EQ(rowsJson.size(), static_cast<std::size_t>(figures.CrossYCount));
    for (std::size_t a = 0; a < rowsJson.size(); ++a) {
      const nlohmann::json& row = rowsJson[a];
      // Integer division rounds down to the first category of the screenful that holds this one.
      const auto rowOffset = static_cast<std::int16_t>(a / kShownRows * kShownRows);
      // A Y category takes three screen rows, observed, expected and a blank, starting at row 10;
      // the second one shown is on rows 13 and 14.
      const int screenRow = 10 + 3 * static_cast<int>(a % kShownRows);
      for (std::size_t b = 0; b < columns.size(); ++b) {
        SCOPED_TRACE("Y " + std::to_string(a + 1) + ", X " + std::to_string(b + 1));
        const auto columnOffset = static_cast<std::int16_t>(b / kShownColumns * kShownColumns);
        // Columns start at 15 and are 11 apart. With five shown, the seventh category (b = 6) has
        // offset 5 and stands at 15 + 11 * 1 = 26.
        const int col = 15 + 11 * static_cast<int>(b % kShownColumns);
        const Page page = CrosstabPage(figures, columnOffset, rowOffset);
        EXPECT_EQ(Trimmed(page.Row(8).substr(static_cast<std::size_t>(col - 1), 10)), columns[b]);
        EXPECT_EQ(Trimmed(page.Row(screenRow).substr(0, 10)), row["label"]);
        EXPECT_TRUE(
            Shows(page, screenRow, col, InPicture(row["observed"][b], kCrosstabCountPicture)));
        EXPECT_TRUE(Shows(page, screenRow + 1, col,
                          InPicture(row["expected"][b], kCrosstabExpectedPicture)));
        // The totals follow the last category shown.
        const std::size_t shownColumns = std::min<std::size_t>(
            columns.size() - static_cast<std::size_t>(columnOffset), kShownColumns);
        // When the last two of seven X categories are shown, the totals stand at 15 + 11 * 2 = 37.
        const int totalCol = 15 + 11 * static_cast<int>(shownColumns);
        EXPECT_TRUE(
            Shows(page, screenRow, totalCol, InPicture(row["total"], kCrosstabCountPicture)));
        const std::size_t shownRows = std::min<std::size_t>(
            rowsJson.size() - static_cast<std::size_t>(rowOffset), kShownRows);
        // With two Y categories shown, the totals line is on row 10 + 3 * 2 = 16.
        const int totalsRow = 10 + 3 * static_cast<int>(shownRows);
        EXPECT_TRUE(Shows(page, totalsRow, col,
                          InPicture(json["column_totals"][b], kCrosstabCountPicture)));
        EXPECT_TRUE(Shows(page, totalsRow, totalCol,
                          InPicture(json["grand_total"], kCrosstabTotalPicture)));
      }
    }
    EXPECT_EQ(json["notes"], nlohmann::json::array());
  }
}

TEST(CrossTabulationReport, ExactPOfAThreeByTwoTable) {
  // Observed a (2, 0), b (1, 1), c (0, 2) for Y 1 and 2; every expected count 3 * 2 / 6 = 1, so
  // chi-square (1 + 1) + 0 + (1 + 1) = 4 with (3 - 1) * (2 - 1) = 2 d.f. For 2 d.f. the upper
  // tail is exp(-x / 2), by hand exp(-2) = 0.1353352832366127; the table puts 4 between its
  // .20 (3.219) and .10 (4.605) points.
  const nlohmann::json json =
      CrossTabulationReport(MakeData(kThreeByTwo), ShippedTables(), 1, 2, false).figures;
  EXPECT_EQ(json["df"], 2);
  EXPECT_DOUBLE_EQ(json["chi_square"].get<double>(), 4);
  EXPECT_NEAR(json["p"].get<double>(), 0.1353352832366127, 1e-14);
  // The records begin with c, yet the categories come out sorted, and the observed counts and
  // column totals follow that same order.
  EXPECT_EQ(json["x_categories"], nlohmann::json::array({"a", "b", "c"}));
  EXPECT_EQ(json["rows"][0]["label"], "1");
  EXPECT_EQ(json["rows"][0]["observed"], nlohmann::json::array({2, 1, 0}));
  EXPECT_EQ(json["rows"][1]["expected"], nlohmann::json::array({1.0, 1.0, 1.0}));
  EXPECT_EQ(json["column_totals"], nlohmann::json::array({2, 2, 2}));
}

TEST(CrossTabulationReport, WithoutDegreesOfFreedomThereIsNoExactP) {
  const nlohmann::json json =
      CrossTabulationReport(MakeData(kOneCategory), ShippedTables(), 1, 2, false).figures;
  EXPECT_EQ(json["df"], 0);
  // With one Y category the d.f. are (2 - 1) * (1 - 1) = 0. The exact p is then null and p_blank
  // gives the reason, while p_text still holds what the page shows.
  EXPECT_TRUE(json["p"].is_null());
  EXPECT_EQ(json["p_blank"], "There is no d.f.: a variable has one category.");
  EXPECT_EQ(json["p_text"], "p: d.f. too small");
}

}  // namespace
}  // namespace tabulor
