#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "records/group_runs.hpp"

namespace tabulor {

// One group of the grouping variable as the analysis of variance uses it.
struct AnovaGroup {
  std::string GroupLabel;  // the field text of the group's rows, as stored
  std::int16_t GroupFirstRow = 0;
  std::int16_t GroupLastRow = 0;
  std::int16_t GroupSize = 0;
  double GroupSum = 0;
  double GroupMean = 0;
  double GroupDeviations = 0;  // sum of (value - mean)^2
  double GroupStdDev = 0;
  double GroupStdErr = 0;
};

// The groups of a grouping variable, entries 1 to NumberOfGroups, largest mean first.
struct GroupTable {
  std::array<AnovaGroup, kMaxGroups + 1> Group;
  std::int16_t NumberOfGroups = 0;
  bool tooMany = false;  // an eleventh group would begin: the table is empty
};

// What the analysis of variance keeps between runs.
struct AnovaState {
  std::int16_t AnovaMenuIndex = 1;
};

}  // namespace tabulor
