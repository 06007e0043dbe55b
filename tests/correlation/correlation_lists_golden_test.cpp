// The one-to-all and all-to-all list screens as a whole, colours included.
#include <gtest/gtest.h>

#include "correlation/correlation_reports.hpp"
#include "correlation_fixtures.hpp"
#include "support/golden_file.hpp"
#include "support/headless_program.hpp"

namespace tabulor {
namespace {

// OneToAllData: X = 1 2 3, FLAT 5 5 5, NAME text, HALF 1 3 2, DOWN 3 2 1. The coefficients by
// hand (deviations from the mean 2: X -1 0 1, HALF -1 1 0, DOWN 1 0 -1; Sxx = Syy = 2):
// X-DOWN Sxy -2, r -1, y = 4 - x; X-HALF Sxy 1, r 0.5, y = 1 + 0.5 x; HALF-DOWN Sxy -1, r -0.5;
// FLAT has no spread, so its pairs have no r and are listed last with blank figures. X, HALF
// and DOWN are orderings of 1 2 3, so the Spearman formula 1 - 6 D2 / (N (N^2 - 1)) gives the
// same r: D2 = 8 for X-DOWN, 2 for X-HALF, 6 for HALF-DOWN.

TEST(CorrelationOneToAllScreen, WholeScreen) {
  testing::HeadlessProgram hp;
  hp.data() = testing::OneToAllData();
  hp.Type("<esc>");
  CorrelationOneToAll(hp.session(), hp.data(), hp.program.correlation, 1, "Pearson");
  EXPECT_TRUE(testing::MatchesGolden("correlation", "one_to_all.txt", hp.screen()));
}

TEST(CorrelationAllToAllScreen, WholeScreen) {
  testing::HeadlessProgram hp;
  hp.data() = testing::OneToAllData();
  // Print is left highlighted when the report ends.
  hp.Type("<right><esc>");
  CorrelationAllToAll(hp.session(), hp.data(), hp.program.correlation, "Spearman");
  EXPECT_TRUE(testing::MatchesGolden("correlation", "all_to_all.txt", hp.screen()));
}

}  // namespace
}  // namespace tabulor
