#include "correlation/correlation_detail.hpp"
#include "correlation/correlation_list_building.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "correlation_fixtures.hpp"

namespace tabulor {
namespace {

// The lists read every variable once for all its pairs; the detail report reads its two. Both
// must give the same bits, or a pair would show one r in the detail report and another in the
// lists.
TEST(CorrelationDetailAndLists, GiveTheSameFiguresBitForBit) {
  struct Case {
    const char* name;
    std::vector<std::string> x, y;
  };
  std::vector<std::string> manyX, manyY;
  unsigned seed = 2024;
  for (int r = 0; r < 200; ++r) {
    seed = seed * 1103515245u + 12345u;
    manyX.push_back(std::to_string((seed >> 8) % 100000) + "." + std::to_string(seed % 97));
    seed = seed * 1103515245u + 12345u;
    manyY.push_back("-" + std::to_string((seed >> 12) % 1000) + "E-" + std::to_string(seed % 5));
  }
  const Case cases[] = {
      {"Anscombe's set I", testing::kAnscombeX, testing::kAnscombeY},
      // Decimals without an exact binary form, so every rounding step shows.
      {"tenths", {"0.1", "0.2", "0.3", "0.7", "1.1"}, {"0.3", "0.1", "0.7", "0.2", "0.9"}},
      {"200 records of scattered digits", manyX, manyY},
      {"one value and texts that read as 0", {"5", "5", "5"}, {"A", "", "-"}},
      {"two records", {"1", "2"}, {"3", "5"}},
      {"large exponents overflow", {"1E200", "2E200", "4E200"}, {"1", "2", "3"}},
  };
  for (const Case& c : cases) {
    for (bool pearson : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (pearson ? ", Pearson" : ", Spearman"));
      DataSet data = testing::PairData(c.x, c.y);
      StatTables tables;
      CorrelationState state;
      ComputeCorrelationDetail(data, tables, state, 1, 2, pearson);
      const CorrelationDetailResults& detail = state.detail;
      CorrelationList list;
      BuildAllToAllList(data, list, pearson);
      ASSERT_EQ(list.CorrCount, 1);
      EXPECT_EQ(list.CorrRShown[1], detail.rShown);
      EXPECT_EQ(list.CorrLineShown[1], detail.lineShown);
      if (detail.rShown) {
        EXPECT_EQ(list.CorrR[1], detail.r);
      }
      if (detail.lineShown) {
        EXPECT_EQ(list.CorrSlope[1], detail.Slope);
        EXPECT_EQ(list.CorrIntercept[1], detail.Intercept);
      }
    }
  }
}

}  // namespace
}  // namespace tabulor
