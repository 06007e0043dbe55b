#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tabulor {

// The groups of a grouping variable, up to 10, as the analysis of variance uses them.
struct GroupTable {
  std::array<std::string, 11> GroupLabel;
  std::array<std::int16_t, 11> GroupFirstRow{};
  std::array<std::int16_t, 11> GroupLastRow{};
  std::array<std::int16_t, 11> GroupSize{};
  std::array<double, 11> GroupSum{};
  std::array<double, 11> GroupMean{};
  std::array<double, 11> GroupDeviations{};
  std::array<double, 11> GroupStdDev{};
  std::array<double, 11> GroupStdErr{};
  std::int16_t NumberOfGroups = 0;
};

// What the analysis of variance keeps between runs.
struct AnovaState {
  GroupTable groups;
  std::int16_t AnovaMenuIndex = 1;
};

}  // namespace tabulor
