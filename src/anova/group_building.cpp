/*
 * Builds one table entry for each run of equal grouping values, with the statistics of the
 * dependent values in its rows, and then sorts the entries by mean. The overload that takes a
 * variable reads its values and leaves the work to the other one.
 */
#include "anova/group_building.hpp"

#include <utility>

#include "records/variable_values.hpp"
#include "stats/anova_sums.hpp"

namespace tabulor {

GroupTable BuildAnovaGroups(const DataSet& data, std::int16_t g, std::int16_t v) {
  return BuildAnovaGroups(data, g, ValuesOf(data, v));
}

GroupTable BuildAnovaGroups(const DataSet& data, std::int16_t g, std::span<const double> values) {
  GroupTable t;
  const GroupRuns runs = FindGroupRuns(data, g);
  if (runs.tooMany) {
    t.tooMany = true;
    return t;
  }
  t.NumberOfGroups = runs.count;
  for (std::int16_t i = 1; i <= t.NumberOfGroups; ++i) {
    AnovaGroup& group = t.Group[i];
    group.GroupLabel = runs.label[i];
    group.GroupFirstRow = runs.firstRow[i];
    group.GroupLastRow = runs.lastRow[i];
    // Rows count from 1 and the span from 0: rows 4 to 6 give offset 3 and length 3.
    const GroupFigures f = GroupStatistics(
        values.subspan(static_cast<std::size_t>(runs.firstRow[i] - 1),
                       static_cast<std::size_t>(runs.lastRow[i] - runs.firstRow[i] + 1)));
    group.GroupSize = f.size;
    group.GroupSum = f.sum;
    group.GroupMean = f.mean;
    group.GroupStdDev = f.standardDeviation;
    group.GroupDeviations = f.deviations;
    group.GroupStdErr = f.standardError;
  }

  // Largest mean first; the exchange keeps equal means in their order.
  for (std::int16_t pass = 1; pass < t.NumberOfGroups; ++pass) {
    for (std::int16_t j = 1; j < t.NumberOfGroups; ++j) {
      // Whole entries change places, so label, rows and figures stay together.
      if (t.Group[j].GroupMean < t.Group[j + 1].GroupMean) std::swap(t.Group[j], t.Group[j + 1]);
    }
  }
  return t;
}

}  // namespace tabulor
