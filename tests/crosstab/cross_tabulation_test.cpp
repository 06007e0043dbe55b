#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "crosstab/crosstab_reports.hpp"
#include "support/data_set_fixture.hpp"
#include "support/golden_file.hpp"
#include "support/headless_program.hpp"
#include "support/key_script.hpp"
#include "support/shipped_tables.hpp"
#include "tables/critical_values.hpp"

namespace tabulor {
namespace {

using testing::HeadlessProgram;
using testing::LineDiff;
using testing::LoadShippedTables;
using testing::Records;

// COLOUR (String, 6) against SIZE (String, 4).
void MakeData(HeadlessProgram& hp, const std::vector<std::pair<std::string, std::string>>& rows) {
  testing::AddPairs(hp.data(), {"COLOUR", "String", 6}, {"SIZE", "String", 4}, rows);
}

// 7 X categories X1..X7 and 9 Y categories Y1..Y9; X i with Y j occurs 1 + 3 * ((i + j) mod 2)
// times (156 records), written last pair first so that both sorts move records.
void MakeSevenByNine(HeadlessProgram& hp) {
  std::vector<std::pair<std::string, std::string>> rows;
  for (int j = 9; j >= 1; --j) {
    for (int i = 7; i >= 1; --i) {
      for (int n = 0; n < 1 + 3 * ((i + j) % 2); ++n) {
        rows.push_back({"X" + std::to_string(i), "Y" + std::to_string(j)});
      }
    }
  }
  MakeData(hp, rows);
}

TEST(CrossTabulation, SevenByNineScrolls) {
  struct Case {
    const char* keys;
    const char* golden;
  };
  // The golden screens were laid out from the screen tables with the counts, the single
  // precision expected counts and the chi-square computed apart from the program.
  const Case cases[] = {
      {"<esc>", "crosstab_7x9_first.txt"},
      {"<a-right><esc>", "crosstab_7x9_right.txt"},
      {"<a-down><a-down><esc>", "crosstab_7x9_down_twice.txt"},
      // The offsets stop at 5 and 8, and go back to 0.
      {"<a-right><a-right><a-left><a-down><a-down><a-down><a-up><a-up><esc>",
       "crosstab_7x9_first.txt"},
      {"<a-down><a-down><a-down><esc>", "crosstab_7x9_down_twice.txt"},
      // Any other key that ends the bar redraws the table and nothing else.
      {"<up><esc>", "crosstab_7x9_first.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    HeadlessProgram hp;
    LoadShippedTables(hp.program.tables);
    MakeSevenByNine(hp);
    const std::vector<std::string> before = Records(hp.data());
    hp.Type(c.keys);
    CrossTabulation(hp.session(), hp.data(), hp.program.tables, hp.program.crosstab, 1, 2);
    EXPECT_TRUE(testing::MatchesGolden("crosstab", c.golden, hp.screen()));
    EXPECT_EQ(Records(hp.data()), before);
    EXPECT_EQ(hp.session().CurrentReport, ReportShown::None);
    EXPECT_TRUE(hp.printer.jobs.empty());
  }
}

TEST(CrossTabulation, IndependentTwoByTwo) {
  // a, b, a, b against 1, 1, 2, 2: all counts 1, expected 1.0000, chi-square 0, d.f. 1.
  HeadlessProgram hp;
  LoadShippedTables(hp.program.tables);
  MakeData(hp, {{"a", "1"}, {"b", "1"}, {"a", "2"}, {"b", "2"}});
  std::optional<ReportShown> reportWhileShown;
  hp.terminal.SetKeySource([&](const Screen&) -> std::optional<std::string> {
    if (reportWhileShown) return std::nullopt;
    reportWhileShown = hp.session().CurrentReport;
    return std::string("\x1b");
  });
  CrossTabulation(hp.session(), hp.data(), hp.program.tables, hp.program.crosstab, 1, 2);
  EXPECT_EQ(reportWhileShown, ReportShown::Crosstab);
  EXPECT_EQ(hp.session().CurrentReport, ReportShown::None);
  EXPECT_EQ(hp.Rows(6, 17),
            "X: COLOUR  Y: SIZE          d.f.:   1    Chi-Square:   0.0000  p > .10\n"
            "\n"
            "              a          b          Total\n"
            "\n"
            "1          O:   1          1          2\n"
            "           T:   1.0000     1.0000\n"
            "\n"
            "2          O:   1          1          2\n"
            "           T:   1.0000     1.0000\n"
            "\n"
            "      Totals:   2          2          4\n"
            "\n");
}

TEST(CrossTabulation, OneCategoryHasNoDegreesOfFreedom) {
  HeadlessProgram hp;
  LoadShippedTables(hp.program.tables);
  // One X category: its grouping leaves ErrorFlag alone.
  MakeData(hp, {{"a", "2"}, {"a", "1"}, {"a", "2"}});
  hp.session().ErrorFlag = true;  // left by an earlier failure; must not end the crosstab
  hp.Type("<esc>");
  CrossTabulation(hp.session(), hp.data(), hp.program.tables, hp.program.crosstab, 1, 2);
  EXPECT_EQ(hp.Row(6), "X: COLOUR  Y: SIZE          d.f.:   0    Chi-Square:   0.0000  " +
                           std::string(kDfNotTabledText));
  EXPECT_EQ(hp.program.crosstab.figures.CrossPText, kDfNotTabledText);
}

// What the refusal shows on row 3 while it waits for its key.
std::string RefusalShown(HeadlessProgram& hp, std::int16_t x, std::int16_t y) {
  return testing::RowWhileWaiting(hp, 3, [&] {
    CrossTabulation(hp.session(), hp.data(), hp.program.tables, hp.program.crosstab, x, y);
  });
}

TEST(CrossTabulation, RefusesWhatCannotBeTabulated) {
  struct Case {
    const char* what;
    bool elevenOnX;  // else eleven on Y
    int records;
    std::string message;
  };
  const Case cases[] = {
      {"no records", true, 0, "Error -- There are no records to analyze.  Press Return."},
      {"eleven X categories", true, 11,
       "Error -- COLOUR contains too many groups (maximum 10 allowed).  Press Return."},
      {"eleven Y categories", false, 11,
       "Error -- SIZE contains too many groups (maximum 10 allowed).  Press Return."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HeadlessProgram hp;
    LoadShippedTables(hp.program.tables);
    std::vector<std::pair<std::string, std::string>> rows;
    for (int i = c.records; i >= 1; --i) {
      std::string many = std::to_string(i);
      rows.push_back(c.elevenOnX ? std::pair{many, std::string("y")} : std::pair{"x", many});
    }
    MakeData(hp, rows);
    const std::vector<std::string> before = Records(hp.data());
    hp.session().PrintAt(2, 1, "prompt on row 2");
    EXPECT_EQ(RefusalShown(hp, 1, 2), c.message);
    EXPECT_EQ(hp.Beeps(), 1);
    // The refusal of too many categories clears the prompt row; the empty data set's does not.
    EXPECT_EQ(hp.Row(2), c.records == 0 ? "prompt on row 2" : "");
    EXPECT_EQ(hp.Row(3), "");
    EXPECT_EQ(hp.Row(4), "") << "no report drawn";
    EXPECT_EQ(Records(hp.data()), before);
    EXPECT_EQ(hp.session().CurrentReport, ReportShown::None);
  }
}

// As in the analysis of variance, the busy box is taken away before the refusal of too many
// categories waits for Return: the cells it covered are back (it stood over the grid there).
TEST(CrossTabulation, TheBusyBoxIsTakenAwayBeforeTooManyCategoriesAreRefused) {
  HeadlessProgram hp;
  std::vector<std::pair<std::string, std::string>> rows;
  for (int i = 11; i >= 1; --i)
    rows.push_back({std::to_string(i), "y"});
  MakeData(hp, rows);
  for (int row = 12; row <= 14; ++row)
    hp.session().PrintAt(row, 1, std::string(80, static_cast<char>('a' + row - 12)));
  const Screen before = hp.screen();
  std::vector<Screen> noted;
  testing::PlayWithNotes(hp, {"", "<ret>"}, noted);
  CrossTabulation(hp.session(), hp.data(), hp.program.tables, hp.program.crosstab, 1, 2);
  ASSERT_EQ(noted.size(), 1u);
  EXPECT_EQ(testing::RowUtf8(noted[0], 3),
            "Error -- COLOUR contains too many groups (maximum 10 allowed).  Press Return.");
  for (int row = 12; row <= 14; ++row) {
    for (int col = 1; col <= 80; ++col)
      EXPECT_EQ(noted[0].At(row, col), before.At(row, col)) << row << ", " << col;
  }
}

TEST(CrossTabulation, MenuKeepsItsItemBetweenVisits) {
  HeadlessProgram hp;
  LoadShippedTables(hp.program.tables);
  MakeData(hp, {{"a", "1"}, {"b", "2"}});
  hp.Type("<right><ret><esc>");  // Print
  CrossTabulation(hp.session(), hp.data(), hp.program.tables, hp.program.crosstab, 1, 2);
  EXPECT_EQ(hp.program.crosstab.CrosstabMenuIndex, 2);
  hp.Type("<ret><esc>");  // Return alone prints again
  CrossTabulation(hp.session(), hp.data(), hp.program.tables, hp.program.crosstab, 1, 2);
  EXPECT_EQ(hp.printer.jobs.size(), 2u);
}

TEST(CrossTabulation, EqualNumbersAreOneCategory) {
  struct Case {
    const char* what;
    const char* xType;
    std::vector<std::pair<std::string, std::string>> records;
    std::string rows;  // rows 6 to 16
  };
  const Case cases[] = {
      // N = 1, 1.0, 1, 1.0, 2 against a, a, b, b, a: two numbers, so columns 1 (shown by its
      // first text) and 2. Observed a: 2 1, b: 2 0; totals 4 1 and 3 2 of 5. Expected
      // 4 * 3 / 5 = 2.4, 0.6, 1.6, 0.4; chi-square 0.16 * (1/2.4 + 1/0.6 + 1/1.6 + 1/0.4)
      // = 0.8333 with (2 - 1) * (2 - 1) d.f., below 2.706, the .10 point of 1 d.f. By the
      // texts it showed five columns 1, 1.0, 1, 1.0, 2 counting 9 records, d.f. 4, 0.9000.
      {"numbers written two ways",
       "Numeric",
       {{"1", "a"}, {"1.0", "a"}, {"1", "b"}, {"1.0", "b"}, {"2", "a"}},
       "X: COLOUR  Y: SIZE          d.f.:   1    Chi-Square:   0.8333  p > .10\n"
       "\n"
       "                   1          2     Total\n"
       "\n"
       "a          O:   2          1          3\n"
       "           T:   2.4000     0.6000\n"
       "\n"
       "b          O:   2          0          2\n"
       "           T:   1.6000     0.4000\n"
       "\n"
       "      Totals:   4          1          5\n"},
      // Texts keep their rules: a and A are two categories.
      {"texts that differ in case",
       "String",
       {{"a", "a"}, {"A", "a"}, {"a", "b"}, {"A", "b"}},
       "X: COLOUR  Y: SIZE          d.f.:   1    Chi-Square:   0.0000  p > .10\n"
       "\n"
       "              A          a          Total\n"
       "\n"
       "a          O:   1          1          2\n"
       "           T:   1.0000     1.0000\n"
       "\n"
       "b          O:   1          1          2\n"
       "           T:   1.0000     1.0000\n"
       "\n"
       "      Totals:   2          2          4\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HeadlessProgram hp;
    LoadShippedTables(hp.program.tables);
    testing::AddPairs(hp.data(), {"COLOUR", c.xType, 6}, {"SIZE", "String", 4}, c.records);
    const std::vector<std::string> before = Records(hp.data());
    hp.Type("<esc>");
    CrossTabulation(hp.session(), hp.data(), hp.program.tables, hp.program.crosstab, 1, 2);
    EXPECT_EQ(hp.Rows(6, 16), c.rows) << LineDiff(c.rows, hp.Rows(6, 16));
    EXPECT_EQ(Records(hp.data()), before);
  }
}

TEST(CrossTabulation, LongProbabilityTextFitsRow6) {
  // X and Y with 10 categories, 20 records on each of the diagonal cells: chi-square
  // 200 * (10 - 1) = 1800 with 81 d.f., beyond the table's last row (d.f. 30) and above its .10
  // point there. The chi-square widened its picture to %1800.0000 and pushed the p text along;
  // written with a fourth integer digit in the same 9 columns, "1800.000 ", it leaves room for
  // "p: d.f. too large" up to column 80.
  HeadlessProgram hp;
  LoadShippedTables(hp.program.tables);
  std::vector<std::pair<std::string, std::string>> rows;
  for (int k = 0; k < 10; ++k) {
    for (int i = 0; i < 20; ++i)
      rows.push_back({"C" + std::to_string(k), "R" + std::to_string(k)});
  }
  testing::AddPairs(hp.data(), {"X", "String", 2}, {"Y", "String", 2}, rows);
  hp.Type("<right><ret><esc>");  // print, then leave
  CrossTabulation(hp.session(), hp.data(), hp.program.tables, hp.program.crosstab, 1, 2);
  EXPECT_TRUE(testing::MatchesGolden("crosstab", "crosstab_10x10_df81.txt", hp.screen()));
  // On paper the whole text.
  ASSERT_EQ(hp.printer.jobs.size(), 1u);
  EXPECT_NE(hp.printer.jobs[0].bytes.find(
                "X: X   Y: Y   d.f.:  81  Chi-Square: 1800.000 p: d.f. too large\r\n"),
            std::string::npos);
}

}  // namespace
}  // namespace tabulor
