#pragma once

#include <string>
#include <vector>

#include "records/data_set.hpp"
#include "support/data_set_fixture.hpp"
#include "support/screen_text.hpp"
#include "tables/stat_tables.hpp"
#include "text/page.hpp"

namespace tabulor::testing {

// Two numeric variables X and Y of width 8 holding the given values, one record per pair.
inline DataSet PairData(const std::vector<std::string>& x, const std::vector<std::string>& y,
                        const std::string& xName = "X", const std::string& yName = "Y") {
  DataSet data;
  AddPairs(data, {xName, "Numeric", 8}, {yName, "Numeric", 8}, x, y);
  return data;
}

// X = 1 2 3 against: DOWN 3 2 1 (r = -1, y = 4 - x), FLAT 5 5 5 (no r), a text variable,
// HALF 1 3 2 (Sxy 1, Sxx 2, Syy 2: r = 0.5, slope 0.5, intercept 1).
inline DataSet OneToAllData() {
  DataSet data;
  AddVariable(data, "X", "Numeric", 3);
  AddVariable(data, "FLAT", "Numeric", 6);
  AddVariable(data, "NAME", "String", 6);
  AddVariable(data, "HALF", "Numeric", 6);
  AddVariable(data, "DOWN", "Numeric", 6);
  AddRecord(data, {"1", "5", "ANN", "1", "3"});
  AddRecord(data, {"2", "5", "BOB", "3", "2"});
  AddRecord(data, {"3", "5", "CY", "2", "1"});
  return data;
}

// Anscombe, F. J. (1973), "Graphs in Statistical Analysis", The American Statistician 27(1),
// data set I: mean of x 9, mean of y 7.50, variance of y 4.127, r 0.816, y = 3.00 + 0.500 x,
// t of the slope 4.24 with 9 d.f.
inline const std::vector<std::string> kAnscombeX = {"10", "8", "13", "9", "11", "14",
                                                    "6",  "4", "12", "7", "5"};
inline const std::vector<std::string> kAnscombeY = {"8.04", "6.95", "7.58",  "8.81", "8.33", "9.96",
                                                    "7.24", "4.26", "10.84", "4.82", "5.68"};

// HEIGHT and WEIGHT of the 24 records of the sample data set CLASS (examples/CLASS). Their ranks,
// from a separate script that sorts each column and averages tied places, differ by a D2 of 280:
// Spearman's r = 1 - 6 * 280 / (24 * 575) = 0.878261.
inline const std::vector<std::string> kClassHeight = {
    "163.5", "175.6", "183.3", "175.3", "181.1", "180.4", "176.2", "160.2",
    "165.0", "162.6", "169.2", "183.7", "160.9", "162.8", "157.0", "168.2",
    "187.6", "168.3", "171.1", "148.1", "170.0", "165.5", "186.4", "157.4"};
inline const std::vector<std::string> kClassWeight = {
    "64.7", "76.2", "86.7", "73.7", "77.2", "72.9", "68.7", "57.1", "68.8", "62.0", "74.2", "73.8",
    "66.6", "62.1", "52.7", "73.4", "91.3", "71.4", "74.3", "50.3", "70.8", "51.9", "80.2", "52.0"};

// Three rows of a standard t table (critical values for one-tailed .40 .25 .10 .05 .025 .01
// .005, as in any statistics textbook appendix): d.f. 1, 3 and 9.
inline StatTables SmallTTable() {
  StatTables tables;
  const double rows[3][8] = {{1, 0.325, 1.000, 3.078, 6.314, 12.706, 31.821, 63.657},
                             {3, 0.277, 0.765, 1.638, 2.353, 3.182, 4.541, 5.841},
                             {9, 0.261, 0.703, 1.383, 1.833, 2.262, 2.821, 3.250}};
  for (int r = 0; r < 3; ++r) {
    tables.TTableDf[r + 1] = static_cast<std::int16_t>(rows[r][0]);
    for (int k = 1; k <= 7; ++k)
      tables.TTable[k][r + 1] = rows[r][k];
  }
  const char* one[] = {"",        "  .40  ", "  .25  ", "  .10  ",
                       "  .05  ", "  .025 ", "  .01  ", "  .005 "};
  const char* two[] = {"",        "  .80  ", "  .50  ", "  .20  ",
                       "  .10  ", "  .05  ", "  .02  ", "  .01  "};
  for (int k = 1; k <= 7; ++k) {
    tables.TOneTailLabel[k] = one[k];
    tables.TTwoTailLabel[k] = two[k];
  }
  tables.tLoaded = true;
  return tables;
}

// Rows first..last of a page as UTF-8 with trailing blanks removed, one line each, as RowsUtf8
// gives the rows of a screen.
inline std::string PageRows(const Page& page, int first, int last) {
  std::string text;
  for (int row = first; row <= last; ++row) {
    std::string line = Utf8(page.Row(row));
    line.erase(line.find_last_not_of(' ') + 1);
    text += line + "\n";
  }
  return text;
}

}  // namespace tabulor::testing
