/*
 * Turns a summary into figures that are either finite or empty, and lists them under fixed names
 * for pages and data alike.
 */
#include "distribution/stretch_figures.hpp"

#include <cmath>

namespace tabulor {
namespace {

std::optional<double> Finite(double value) {
  if (!std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

StretchFigures StretchFiguresOf(const VariableSummary& s) {
  // Highest and lowest can both be finite while their difference is not, as with 1E+308 and
  // -1E+308, so the range has a flag of its own.
  return {Finite(s.mean),          Finite(s.median),
          Finite(s.mode),          Finite(s.standardDeviation),
          Finite(s.standardError), Finite(s.highest),
          Finite(s.lowest),        s.rangeOutOfRange ? std::nullopt : Finite(s.range)};
}

// Both pages match their labels to this order by position.
std::array<NamedFigure, 8> InListOrder(const StretchFigures& f) {
  return {{{"mean", f.mean},
           {"median", f.median},
           {"mode", f.mode},
           {"std_dev", f.standardDeviation},
           {"std_err", f.standardError},
           {"highest", f.highest},
           {"lowest", f.lowest},
           {"range", f.range}}};
}

}  // namespace tabulor
