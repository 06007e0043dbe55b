#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "stats/variable_statistics.hpp"

namespace tabulor {

// The figures both distribution reports list for one stretch of records, each empty where its
// value lies beyond double range.
struct StretchFigures {
  std::optional<double> mean;
  std::optional<double> median;
  std::optional<double> mode;
  std::optional<double> standardDeviation;
  std::optional<double> standardError;
  std::optional<double> highest;
  std::optional<double> lowest;
  std::optional<double> range;
};
StretchFigures StretchFiguresOf(const VariableSummary& s);

// Why a figure is blank when its value lies beyond double range.
inline constexpr std::string_view kBeyondDoubleRange = "beyond double range";

// A figure with its name in the figures as data.
struct NamedFigure {
  std::string_view name;
  std::optional<double> value;
};
// The figures in the order the pages list them: mean, median, mode, standard deviation,
// standard error, highest, lowest and range.
std::array<NamedFigure, 8> InListOrder(const StretchFigures& f);

}  // namespace tabulor
