#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tabulor {

// The critical-value tables, read once at start-up. Two-dimensional tables are indexed column
// first, as Table[column][row]; element 0 of every index is never loaded.
struct StatTables {
  std::array<std::array<double, 35>, 8> TTable{};  // [level 1..7][row 1..34]
  std::array<std::int16_t, 35> TTableDf{};
  std::array<std::string, 8> TOneTailLabel;
  std::array<std::string, 8> TTwoTailLabel;
  std::array<std::array<double, 34>, 14> F1Table{};  // [numerator column 1..13][row 1..33]
  std::array<std::array<double, 34>, 14> F5Table{};
  std::array<std::int16_t, 14> FTableNumDf{};
  std::array<std::int16_t, 34> FTableDenDf{};
  std::array<std::array<double, 31>, 6> ChiSqrTable{};  // [level 1..5][d.f. 1..30]
  std::array<std::string, 6> ChiSqrLabel;

  // Each table file that could not be read whole; the reports use these to say so.
  bool tLoaded = false;
  bool f1Loaded = false;
  bool f5Loaded = false;
  bool chiSqrLoaded = false;
  std::string loadProblem;  // shown once at start-up on row 3; empty when all four loaded
};

}  // namespace tabulor
