/*
 * Turns two variables of a data set into a finished cross tabulation, or into a refusal text with
 * the table left unfilled. Records blank in either variable are dropped first; the kept copy is
 * then sorted and labelled by x and after that by y, and CountCrosstab matches the records against
 * those labels. The probability text and the exact p come last, because they need the d.f. and the
 * chi-square that CountCrosstab stores.
 */
#include "crosstab/crosstab_figures.hpp"

#include <string>
#include <vector>

#include "crosstab/crosstab_counts.hpp"
#include "records/missing_values.hpp"
#include "records/record_ordering.hpp"
#include "shell/messages.hpp"
#include "stats/exact_p.hpp"
#include "tables/critical_values.hpp"
#include "text/text_functions.hpp"

namespace tabulor {

namespace {

std::string TooManyCategories(const DataSet& data, std::int16_t v) {
  return data.VarName[v] + " contains too many groups (maximum " + std::to_string(kMaxGroups) +
         " allowed).";
}

}  // namespace

CrosstabFigures CrosstabFiguresOf(const DataSet& data, const StatTables& tables, std::int16_t x,
                                  std::int16_t y) {
  CrosstabFigures f;
  f.xName = data.VarName[x];
  f.yName = data.VarName[y];
  if (data.RecordCount < 1) {
    f.refusal = kNoRecordsReason;
    return f;
  }

  std::vector<bool> filled(static_cast<std::size_t>(data.RecordCount));
  int blankX = 0;
  int blankY = 0;
  for (std::int16_t r = 1; r <= data.RecordCount; ++r) {
    const bool xBlank = IsBlankField(data, x, r);
    const bool yBlank = IsBlankField(data, y, r);
    blankX += xBlank ? 1 : 0;
    blankY += yBlank ? 1 : 0;
    // Records count from 1 and the flags from 0, so record r has its flag at r - 1.
    filled[static_cast<std::size_t>(r - 1)] = !xBlank && !yBlank;
  }
  LeftOutFields leftOut;
  leftOut.Add(x, blankX);
  // With y equal to x the same blanks would otherwise be entered twice.
  if (y != x) leftOut.Add(y, blankY);
  // Set before the test for an empty copy, so that refusal carries f.leftOut as well.
  f.leftOut = RecordsLeftOutOf(data, leftOut, kBlank);
  DataSet ordered = KeptRecords(data, filled);
  if (ordered.RecordCount < 1) {
    f.refusal = RemoveBlanks(data.VarName[x]) +
                (y == x ? "" : " or " + RemoveBlanks(data.VarName[y])) +
                " is blank in every record.";
    return f;
  }

  // The Y sort starts from the X order, so that a Numeric category written two ways ("1" and
  // "1.0") is labelled by the same record as when the records themselves were sorted.
  SortRecordsByVariable(ordered, x, 1, ordered.RecordCount);
  // Taken while the copy is still in x order; the sort by y below rearranges the same records.
  const GroupLabels xLabels = BuildGroupLabels(ordered, x);
  if (xLabels.tooMany) {
    f.refusal = TooManyCategories(data, x);
    return f;
  }
  SortRecordsByVariable(ordered, y, 1, ordered.RecordCount);
  const GroupLabels yLabels = BuildGroupLabels(ordered, y);
  if (yLabels.tooMany) {
    f.refusal = TooManyCategories(data, y);
    return f;
  }
  // Copied only after both variables have passed, so a refusal for too many groups leaves both
  // category counts at 0.
  f.CrossXLabel = xLabels.labels;
  f.CrossXCount = xLabels.count;
  f.CrossYLabel = yLabels.labels;
  f.CrossYCount = yLabels.count;

  // The counts do not depend on the order of the records.
  CountCrosstab(f, ordered, x, y);
  f.CrossPText = ChiSquareText(tables, f.CrossDf, f.ChiSquare);
  f.p = UpperChiSquareProbability(f.ChiSquare, f.CrossDf);
  return f;
}

}  // namespace tabulor
