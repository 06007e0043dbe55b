/*
 * Computes the figures of one variable over all records, in the order they depend on each other:
 * the numbers, their summary, then what is drawn from it. A refusal returns early with the later
 * figures unset.
 */
#include "distribution/single_figures.hpp"

#include <cmath>
#include <vector>

#include "distribution/value_picture.hpp"
#include "records/variable_values.hpp"
#include "shell/messages.hpp"

namespace tabulor {

SingleFigures SingleDistributionFigures(const DataSet& data, std::int16_t v) {
  SingleFigures f;
  if (data.RecordCount == 0) {
    f.refusal = kNoRecordsReason;
    return f;
  }
  f.variableName = data.VarName[v];
  const VariableNumbers numbers = OrderedNumbersOf(data, v, 1, data.RecordCount);
  if (numbers.values.empty()) {
    f.refusal = NoNumbersReason(data, v);
    return f;
  }
  LeftOutFields leftOut;
  leftOut.Add(v, numbers.leftOut);
  f.leftOut = RecordsLeftOutOf(data, leftOut, kBlankOrNotANumber);
  const std::vector<double>& values = numbers.values;
  f.n = static_cast<std::int16_t>(values.size());
  f.summary = VariableStatistics(values);
  const VariableSummary& s = f.summary;
  f.statistics = StretchFiguresOf(s);
  // Squares can leave double range where the deviation does not, so the variance is judged on its
  // own.
  if (!s.varianceOutOfRange && std::isfinite(s.variance)) f.variance = s.variance;
  // With values of one decimal, a sum of 1E-17 is below 0.05 and becomes 0, while 0.1 stays.
  const double sum = ZeroToInputPrecision(s.sum, values);
  if (!s.sumOutOfRange && std::isfinite(sum)) f.sum = sum;
  if (!s.rangeOutOfRange) {
    f.histogram = BuildHistogram(values, s.lowest, s.range, s.mean, s.standardDeviation);
  }
  return f;
}

}  // namespace tabulor
