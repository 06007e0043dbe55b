#include "anova/group_building.hpp"

#include <cmath>
#include <utility>

#include "dataset/field_access.hpp"
#include "dataset/group_runs.hpp"
#include "dataset/variable_values.hpp"
#include "stats/statistics_library.hpp"
#include "text/text_functions.hpp"

namespace tabulor {

namespace {

void ExchangeGroups(GroupTable& t, std::int16_t a, std::int16_t b) {
  std::swap(t.GroupLabel[a], t.GroupLabel[b]);
  std::swap(t.GroupFirstRow[a], t.GroupFirstRow[b]);
  std::swap(t.GroupLastRow[a], t.GroupLastRow[b]);
  std::swap(t.GroupSize[a], t.GroupSize[b]);
  std::swap(t.GroupSum[a], t.GroupSum[b]);
  std::swap(t.GroupMean[a], t.GroupMean[b]);
  std::swap(t.GroupDeviations[a], t.GroupDeviations[b]);
  std::swap(t.GroupStdDev[a], t.GroupStdDev[b]);
  std::swap(t.GroupStdErr[a], t.GroupStdErr[b]);
}

}  // namespace

void BuildAnovaGroups(Program& program, std::int16_t g, std::int16_t v) {
  const DataSet& data = program.data;
  GroupTable& t = program.anova.groups;
  t = GroupTable{};

  GroupRuns runs = FindGroupRuns(program.session, data, g);
  if (runs.tooMany) {
    ReportTooManyGroups(program.session, program.data, g,
                        " contains too many groups (maxium 10 allowed).  Press Return.");
    return;
  }
  t.NumberOfGroups = runs.count;
  for (std::int16_t i = 1; i <= t.NumberOfGroups; ++i) {
    t.GroupLabel[i] = runs.label[i];
    t.GroupFirstRow[i] = runs.firstRow[i];
    t.GroupLastRow[i] = runs.lastRow[i];
    for (std::int16_t r = runs.firstRow[i]; r <= runs.lastRow[i]; ++r) {
      ++t.GroupSize[i];
      t.GroupSum[i] += FieldValue(data, v, r);
    }
  }

  for (std::int16_t i = 1; i <= t.NumberOfGroups; ++i) {
    t.GroupMean[i] = t.GroupSum[i] / t.GroupSize[i];
    t.GroupStdDev[i] =
        StdDevOfRange(ValuesOf(data, v, t.GroupFirstRow[i], t.GroupLastRow[i]), t.GroupMean[i]);
    for (std::int16_t r = t.GroupFirstRow[i]; r <= t.GroupLastRow[i]; ++r) {
      double d = FieldValue(data, v, r) - t.GroupMean[i];
      t.GroupDeviations[i] += d * d;
    }
    t.GroupStdErr[i] =
        t.GroupStdDev[i] / static_cast<double>(std::sqrt(static_cast<float>(t.GroupSize[i])));
  }

  // Largest mean first; the exchange keeps equal means in their order.
  for (std::int16_t pass = 1; pass < t.NumberOfGroups; ++pass) {
    for (std::int16_t j = 1; j < t.NumberOfGroups; ++j) {
      if (t.GroupMean[j] < t.GroupMean[j + 1])
        ExchangeGroups(t, j, static_cast<std::int16_t>(j + 1));
    }
  }
}

}  // namespace tabulor
