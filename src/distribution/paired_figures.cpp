#include "distribution/paired_figures.hpp"

#include <utility>
#include <vector>

#include "records/record_ordering.hpp"
#include "shell/messages.hpp"
#include "stats/pooled_t.hpp"
#include "text/text_functions.hpp"

namespace tabulor {

PairedFigures PairedDistributionFigures(const DataSet& data, const StatTables& tables,
                                        std::int16_t g, std::int16_t v, std::string_view xValue,
                                        std::string_view yValue) {
  PairedFigures f;
  if (data.RecordCount == 0) {
    f.refusal = kNoRecordsReason;
    return f;
  }
  // The runs lie where a sort by g puts them: a copy is sorted, so the records keep their order.
  DataSet byGroup = data;
  SortRecordsByVariable(byGroup, g, 1, byGroup.RecordCount);
  const ValueRun xRun = FindValueRun(byGroup, g, xValue);
  const ValueRun yRun = FindValueRun(byGroup, g, yValue);
  // A group without records has no statistics at all: nothing useful remains to show.
  for (auto [run, value] : {std::pair{xRun, xValue}, std::pair{yRun, yValue}}) {
    if (run.count == 0) {
      f.refusal =
          "No records for " + RemoveBlanks(data.VarName[g]) + " = " + std::string(value) + ".";
      return f;
    }
  }
  f.dependentName = data.VarName[v];
  f.independentName = data.VarName[g];

  const std::vector<double> xValues = OrderedValuesOf(byGroup, v, xRun.first, xRun.count);
  const std::vector<double> yValues = OrderedValuesOf(byGroup, v, yRun.first, yRun.count);
  auto groupOf = [](std::string_view value, std::int16_t n, const std::vector<double>& values) {
    PairedGroup group{std::string(value), n, VariableStatistics(values), {}};
    group.statistics = StretchFiguresOf(group.summary);
    return group;
  };
  f.x = groupOf(xValue, xRun.count, xValues);
  f.y = groupOf(yValue, yRun.count, yValues);
  const VariableSummary& sx = f.x.summary;
  const VariableSummary& sy = f.y.summary;
  if (!sx.rangeOutOfRange && !sy.rangeOutOfRange) {
    f.histogram =
        BuildPairedHistogram({xValues, sx.lowest, sx.range, sx.mean, sx.standardDeviation},
                             {yValues, sy.lowest, sy.range, sy.mean, sy.standardDeviation});
  }
  // Values whose squares leave double range are taken on one scale; t does not change with it.
  const PooledTInputs t = PooledTInputsOf(sx, sy);
  f.test = PooledTTest(tables, t.meanX, t.meanY, t.sX, t.sY, f.x.n, f.y.n);
  return f;
}

}  // namespace tabulor
