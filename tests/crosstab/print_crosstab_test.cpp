/*
 * Drives the interactive crosstab with scripted keys and checks the bytes that reach a simulated
 * printer. PrintTable loads the tables and records, queues the keys and runs the command until
 * they leave it, after which the tests read the recorded jobs and screen row 3 from the same
 * HeadlessProgram. The tests cover one printout byte by byte, the change to condensed type beyond
 * five X categories, and the answers to the question asked when the printer is not ready.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "crosstab/crosstab_reports.hpp"
#include "support/data_set_fixture.hpp"
#include "support/headless_program.hpp"
#include "support/shipped_tables.hpp"

namespace tabulor {
namespace {

using testing::HeadlessProgram;

// A crosstab of X (String, 4) against Y (String, 4), printed from its menu, then left.
void PrintTable(HeadlessProgram& hp, const std::vector<std::pair<std::string, std::string>>& rows,
                std::string_view keys = "<right><ret><esc>") {
  // Tables, records and keys must all be in place before CrossTabulation starts, because it runs
  // to its end within this one call. The default keys move to Print, start it and leave the menu.
  testing::LoadShippedTables(hp.program.tables);
  testing::AddPairs(hp.data(), {"X", "String", 4}, {"Y", "String", 4}, rows);
  hp.Type(keys);
  CrossTabulation(hp.session(), hp.data(), hp.program.tables, hp.program.crosstab, 1, 2);
}

// The categories are single letters from a on, so 10 gives a to j. Y is 1 throughout, which keeps
// the table to one Y category.
std::vector<std::pair<std::string, std::string>> XCategories(int count) {
  std::vector<std::pair<std::string, std::string>> rows;
  for (int i = 1; i <= count; ++i)
    rows.push_back({std::string(1, char('a' + i - 1)), "1"});
  return rows;
}

// Splits at CR LF and keeps whatever follows the last break, so bytes that end in a break give an
// empty last element. Form feeds and other control characters stay in their lines.
std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(bytes.substr(start, end - start));
  }
  lines.push_back(bytes.substr(start));
  return lines;
}

TEST(PrintCrosstab, TwoByTwoPrintout) {
  HeadlessProgram hp;
  PrintTable(hp, {{"a", "1"}, {"b", "1"}, {"a", "2"}, {"b", "2"}});
  ASSERT_EQ(hp.printer.jobs.size(), 1u);
  EXPECT_EQ(hp.printer.jobs[0].device, "LPT1:");
  EXPECT_TRUE(hp.printer.jobs[0].closed);
  // The steps of the printout, line by line: counts 1, expected 2*2/4 = 1, chi-square 0.
  const std::string expected =
      "\r\n"
      "                         C r o s s t a b   A n a l y s i s\r\n"
      " \r\n"
      "X:  X    Y:  Y    d.f.:   1  Chi-Square:   0.0000 p > .10\r\n"
      " \r\n"
      "               a          b          Total\r\n"
      " \r\n"
      "1          O:    1          1          2\r\n"
      "           T:    1.0000     1.0000   \r\n"
      "\r\n"
      "2          O:    1          1          2\r\n"
      "           T:    1.0000     1.0000   \r\n"
      "\r\n"
      "Total:           2          2          4\r\n"
      "\f\r\n"
      "\x12\r\n";
  // The exact comparison also fixes the blanks that end the T lines and the difference between
  // lines holding one blank and empty lines.
  EXPECT_EQ(hp.printer.jobs[0].bytes, expected);
  EXPECT_EQ(hp.Row(3), "");
}

TEST(PrintCrosstab, WideFormBeyondFiveXCategories) {
  struct Case {
    int xCategories;
    bool condensed;
    std::string title;
  };
  // The cases 5 and 6 lie on either side of the change to condensed type; 1 and 10 are the ends of
  // the permitted range.
  const Case cases[] = {
      {1, false, std::string(25, ' ') + "C r o s s t a b   A n a l y s i s"},
      {5, false, std::string(25, ' ') + "C r o s s t a b   A n a l y s i s"},
      {6, true, std::string(50, ' ') + "C r o s s t a b   A n a l y s i s"},
      {10, true, std::string(50, ' ') + "C r o s s t a b   A n a l y s i s"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.xCategories) + " X categories");
    HeadlessProgram hp;
    PrintTable(hp, XCategories(c.xCategories));
    ASSERT_EQ(hp.printer.jobs.size(), 1u);
    const std::string& bytes = hp.printer.jobs[0].bytes;
    std::vector<std::string> lines = Lines(bytes);
    EXPECT_EQ(bytes.find('\x0F') != std::string::npos, c.condensed);
    std::size_t title = c.condensed ? 2 : 1;
    if (c.condensed) {
      EXPECT_EQ(lines[1], "\x0F");
    }
    EXPECT_EQ(lines[title], c.title);
    // The one Y category's O line: 15 + 11 per category + 3 characters, never broken.
    const std::string oLine = lines[title + 6];
    // The O line is six lines below the title. Six categories make it 15 + 66 + 3 = 84 characters,
    // more than 80 columns hold, while five need only 73.
    EXPECT_EQ(oLine.substr(0, 15), "1          O:  ");
    EXPECT_EQ(oLine.size(), 15u + 11u * c.xCategories + 3u);
    // Form feed, then condensed mode off, whatever the width; nothing after.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[lines.size() - 3], "\f");
    EXPECT_EQ(lines[lines.size() - 2], "\x12");
    EXPECT_EQ(lines.back(), "");
    // One category: one O line, one T line, the blank line and the totals line.
    if (c.xCategories == 1) {
      // Ten lines precede the totals line at index 10; the form feed, the switch-off and the empty
      // last element bring the count to 14.
      EXPECT_EQ(lines.size(), 14u);
      EXPECT_EQ(lines[title + 9], "Total:           1          1");
    }
  }
}

TEST(PrintCrosstab, PrinterNotReadyRetryOrAbort) {
  struct Case {
    const char* keys;  // Print, the answers to the printer question, then leave
    std::size_t jobs;
    bool printed;
  };
  const Case cases[] = {
      {"<right><ret><right><ret><esc>", 1, false},       // Abort
      {"<right><ret><ret><esc>", 2, true},               // Retry opens the device afresh
      {"<right><ret><esc><right><ret><esc>", 1, false},  // Escape asks again
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    HeadlessProgram hp;
    // Only the first job finds the printer not ready, so a retry succeeds.
    hp.printer.notReadyJobs = 1;
    PrintTable(hp, {{"a", "1"}, {"b", "2"}}, c.keys);
    // An abort leaves the failed job as the only one, so back() below is that same job; after a
    // retry it is the second, which holds the printout.
    ASSERT_EQ(hp.printer.jobs.size(), c.jobs);
    EXPECT_TRUE(hp.printer.jobs.back().closed);
    // Nothing may reach the printer through the job that was not ready, whatever the answer.
    EXPECT_EQ(hp.printer.jobs[0].bytes, "");
    EXPECT_EQ(hp.printer.jobs.back().bytes.find("C r o s s t a b") != std::string::npos, c.printed);
    // Neither the printer question nor an error state may outlast the command.
    EXPECT_EQ(hp.Row(3), "");
    EXPECT_FALSE(hp.session().ErrorFlag);
  }
}

}  // namespace
}  // namespace tabulor
