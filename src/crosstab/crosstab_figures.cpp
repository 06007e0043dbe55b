#include "crosstab/crosstab_figures.hpp"

#include <string>

#include "crosstab/crosstab_counts.hpp"
#include "records/record_ordering.hpp"
#include "shell/messages.hpp"
#include "stats/exact_p.hpp"
#include "tables/critical_values.hpp"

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

  // The Y sort starts from the X order, so that a Numeric category written two ways ("1" and
  // "1.0") is labelled by the same record as when the records themselves were sorted.
  DataSet ordered = data;
  SortRecordsByVariable(ordered, x, 1, ordered.RecordCount);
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
  f.CrossXLabel = xLabels.labels;
  f.CrossXCount = xLabels.count;
  f.CrossYLabel = yLabels.labels;
  f.CrossYCount = yLabels.count;

  CountCrosstab(f, data, x, y);
  f.CrossPText = ChiSquareText(tables, f.CrossDf, f.ChiSquare);
  f.p = UpperChiSquareProbability(f.ChiSquare, f.CrossDf);
  return f;
}

}  // namespace tabulor
