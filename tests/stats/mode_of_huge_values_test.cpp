// The mode of tied values so large that their sum leaves double range is still their average.
#include <gtest/gtest.h>

#include <vector>

#include "stats/variable_statistics.hpp"

namespace tabulor {
namespace {

TEST(VariableStatistics, TheModeOfHugeTiedValuesIsTheirAverage) {
  struct Case {
    std::vector<double> ordered;
    double mode;
  };
  // The tied values add up beyond 1.8E+308; their average, worked by hand, does not.
  const Case cases[] = {
      // Two values twice each: (1E+308 + 1.5E+308) / 2.
      {{1e308, 1e308, 1.5e308, 1.5e308}, 1.25e308},
      // Three values twice each: (1E+308 + 1.2E+308 + 1.5E+308) / 3.
      {{1e308, 1e308, 1.2e308, 1.2e308, 1.5e308, 1.5e308}, 3.7 / 3 * 1e308},
      // Two values three times each, and one once: (1E+308 + 1.5E+308) / 2.
      {{1e307, 1e308, 1e308, 1e308, 1.5e308, 1.5e308, 1.5e308}, 1.25e308},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ordered.size());
    EXPECT_NEAR(VariableStatistics(c.ordered).mode, c.mode, 1e-12 * c.mode);
  }
}

}  // namespace
}  // namespace tabulor
