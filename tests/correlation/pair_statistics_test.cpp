#include "correlation/pair_statistics.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "correlation_fixtures.hpp"

namespace tabulor {
namespace {

// The lists read each variable once and sum the values they read; the detail report sums through
// the statistics library, which reads the records afresh. Both must give the same bits, or a
// pair would show one r in the detail report and another in the lists.
TEST(StatisticsOfPair, ValuesReadOnceGiveTheLibrarysFiguresBitForBit) {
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
      const PairStatistics library = StatisticsOfPair(data, 1, 2, pearson);
      const PairStatistics read =
          StatisticsOfPair(ReadVariableValues(data, 1), ReadVariableValues(data, 2), pearson);
      const double PairStatistics::*figures[] = {
          &PairStatistics::MeanX, &PairStatistics::MeanY, &PairStatistics::SdX,
          &PairStatistics::SdY,   &PairStatistics::Sxy,   &PairStatistics::D2,
          &PairStatistics::Sxx,   &PairStatistics::Syy,   &PairStatistics::MinX,
          &PairStatistics::MaxX,  &PairStatistics::MinY,  &PairStatistics::MaxY,
          &PairStatistics::r,     &PairStatistics::Slope, &PairStatistics::Intercept};
      for (std::size_t k = 0; k < std::size(figures); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(read.*figures[k], library.*figures[k]);
      }
      EXPECT_EQ(read.rShown, library.rShown);
      EXPECT_EQ(read.lineShown, library.lineShown);
    }
  }
}

}  // namespace
}  // namespace tabulor
