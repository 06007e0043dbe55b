#include "distribution/paired_figures.hpp"

#include <utility>
#include <vector>

#include "records/record_ordering.hpp"
#include "records/variable_values.hpp"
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
  // A blank group field is in neither group (it would read as the group 0 of a Numeric g),
  // unless an empty value asks for the records whose field is blank.
  const bool blankAsked = xValue.empty() || yValue.empty();
  std::vector<bool> grouped(static_cast<std::size_t>(data.RecordCount));
  for (std::int16_t r = 1; r <= data.RecordCount; ++r)
    grouped[static_cast<std::size_t>(r - 1)] = blankAsked || !IsBlankField(data, g, r);
  DataSet byGroup = KeptRecords(data, grouped);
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

  const VariableNumbers xNumbers = OrderedNumbersOf(byGroup, v, xRun.first, xRun.count);
  const VariableNumbers yNumbers = OrderedNumbersOf(byGroup, v, yRun.first, yRun.count);
  for (auto [numbers, value] : {std::pair{&xNumbers, xValue}, std::pair{&yNumbers, yValue}}) {
    if (numbers->values.empty()) {
      f.refusal = RemoveBlanks(data.VarName[v]) + " has no numbers for " +
                  RemoveBlanks(data.VarName[g]) + " = " + std::string(value) + ".";
      return f;
    }
  }
  const std::vector<double>& xValues = xNumbers.values;
  const std::vector<double>& yValues = yNumbers.values;
  auto groupOf = [](std::string_view value, const VariableNumbers& numbers) {
    PairedGroup group{std::string(value),
                      static_cast<std::int16_t>(numbers.values.size()),
                      numbers.leftOut,
                      VariableStatistics(numbers.values),
                      {}};
    group.statistics = StretchFiguresOf(group.summary);
    return group;
  };
  f.x = groupOf(xValue, xNumbers);
  f.y = groupOf(yValue, yNumbers);
  LeftOutFields leftOut;
  leftOut.Add(v, f.x.leftOut);
  // The same value twice is one group, whose fields are counted once.
  if (yRun.first != xRun.first) leftOut.Add(v, f.y.leftOut);
  f.leftOut = RecordsLeftOutOf(data, leftOut, kBlankOrNotANumber);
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
