/*
 * Checks that AverageRanks returns ranks in the order of the input values, with tied values
 * sharing the mean of the ranks they occupy.
 */
#include "stats/ranks.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace tabulor {
namespace {

TEST(AverageRanks, SmallestFirstAndTiesShareTheirMeanRank) {
  struct Case {
    const char* what;
    std::vector<double> values;
    std::vector<double> ranks;
  };
  const Case cases[] = {
      {"distinct, in any order", {3.5, -2, 10, 0}, {3, 1, 4, 2}},
      // 2 and 2 hold ranks 1 and 2, 7 7 7 ranks 4 to 6.
      {"ties", {7, 2, 5, 7, 2, 7}, {5, 1.5, 3, 5, 1.5, 5}},
      {"all equal", {4, 4, 4, 4}, {2.5, 2.5, 2.5, 2.5}},
      {"ranks already, ties averaged", {1, 2.5, 2.5, 4, 5}, {1, 2.5, 2.5, 4, 5}},
      {"magnitudes at the ends of the range", {1e300, -1e300, 1e-300, 0}, {4, 1, 3, 2}},
      {"none", {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Exact comparison works because a mean of consecutive ranks is a whole number or a half, such
    // as (1 + 2) / 2 = 1.5.
    EXPECT_EQ(AverageRanks(c.values), c.ranks);
  }
}

}  // namespace
}  // namespace tabulor
