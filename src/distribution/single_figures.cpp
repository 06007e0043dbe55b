#include "distribution/single_figures.hpp"

#include <cmath>
#include <vector>

#include "distribution/value_picture.hpp"
#include "records/record_ordering.hpp"
#include "shell/messages.hpp"

namespace tabulor {

SingleFigures SingleDistributionFigures(const DataSet& data, std::int16_t v) {
  SingleFigures f;
  if (data.RecordCount == 0) {
    f.refusal = kNoRecordsReason;
    return f;
  }
  f.variableName = data.VarName[v];
  f.n = data.RecordCount;
  const std::vector<double> values = OrderedValuesOf(data, v, 1, data.RecordCount);
  f.summary = VariableStatistics(values);
  const VariableSummary& s = f.summary;
  f.statistics = StretchFiguresOf(s);
  if (!s.varianceOutOfRange && std::isfinite(s.variance)) f.variance = s.variance;
  const double sum = ZeroToInputPrecision(s.sum, values);
  if (!s.sumOutOfRange && std::isfinite(sum)) f.sum = sum;
  if (!s.rangeOutOfRange) {
    f.histogram = BuildHistogram(values, s.lowest, s.range, s.mean, s.standardDeviation);
  }
  return f;
}

}  // namespace tabulor
