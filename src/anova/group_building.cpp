#include "anova/group_building.hpp"

#include <utility>
#include <vector>

#include "dataset/group_runs.hpp"
#include "records/variable_values.hpp"
#include "stats/anova_sums.hpp"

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

void BuildAnovaGroups(Session& session, DataSet& data, GroupTable& t, std::int16_t g,
                      std::int16_t v, BusyBox* busy) {
  t = GroupTable{};

  GroupRuns runs = FindGroupRuns(session, data, g);
  if (runs.tooMany) {
    ReportTooManyGroups(session, data, g,
                        " contains too many groups (maxium 10 allowed).  Press Return.", busy);
    return;
  }
  t.NumberOfGroups = runs.count;
  for (std::int16_t i = 1; i <= t.NumberOfGroups; ++i) {
    t.GroupLabel[i] = runs.label[i];
    t.GroupFirstRow[i] = runs.firstRow[i];
    t.GroupLastRow[i] = runs.lastRow[i];
    const GroupFigures f = GroupStatistics(
        ValuesOf(data, v, runs.firstRow[i],
                 static_cast<std::int16_t>(runs.lastRow[i] - runs.firstRow[i] + 1)));
    t.GroupSize[i] = f.size;
    t.GroupSum[i] = f.sum;
    t.GroupMean[i] = f.mean;
    t.GroupStdDev[i] = f.standardDeviation;
    t.GroupDeviations[i] = f.deviations;
    t.GroupStdErr[i] = f.standardError;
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
