#include "correlation/correlation_detail.hpp"
#include "correlation/correlation_list_building.hpp"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "correlation_fixtures.hpp"

namespace tabulor {
namespace {

using testing::AddRecord;
using testing::AddVariable;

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
      const CorrelationDetailFigures figures =
          CorrelationDetailFiguresOf(data, tables, 1, 2, pearson);
      const CorrelationDetailResults& detail = figures.detail;
      const CorrelationList& list = AllToAllFiguresOf(data, pearson).list;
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

// Nine variables of width 7 over 40 records, built for ties of strength: B holds digits with ties,
// C the same digits (r(B,C) = 1, and C pairs with every other variable as B does), D = 9 - B (the
// same |r| again, negated), H = 2A + 1 (r(A,H) = 1), F one value (no r with anything), E text.
DataSet VariablesWithTies() {
  DataSet data;
  for (const char* name : {"A", "B", "C", "D"})
    AddVariable(data, name, "Numeric", 7);
  AddVariable(data, "E", "String", 4);
  for (const char* name : {"F", "G", "H", "I"})
    AddVariable(data, name, "Numeric", 7);
  unsigned seed = 99;
  auto next = [&seed](unsigned modulus) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % modulus;
  };
  auto hundredths = [](unsigned n) {
    return std::to_string(n / 100) + (n % 100 < 10 ? ".0" : ".") + std::to_string(n % 100);
  };
  for (int r = 0; r < 40; ++r) {
    const unsigned a = next(10000);
    const std::string b = std::to_string(next(10));
    AddRecord(data, {hundredths(a), b, b, std::to_string(9 - std::stoi(b)), "T", "5",
                     "-" + std::to_string(next(1000)) + "E-1", hundredths(2 * a + 100),
                     std::to_string(next(7))});
  }
  return data;
}

double Strength(bool shown, double r) {
  return shown ? std::fabs(r) : -1;
}

// The order the list had when it was kept by an exchange of neighbours: CorrCount - 1 passes,
// each exchanging neighbours where the later is stronger. Equal strength never moves.
void ExchangeOfNeighbours(std::vector<CorrelationEntry>& entries) {
  for (std::size_t pass = 1; pass < entries.size(); ++pass) {
    for (std::size_t j = 0; j + 1 < entries.size(); ++j) {
      if (Strength(entries[j].rShown, entries[j].r) <
          Strength(entries[j + 1].rShown, entries[j + 1].r)) {
        std::swap(entries[j], entries[j + 1]);
      }
    }
  }
}

TEST(CorrelationDetailAndLists, EveryListedPairIsItsDetailAndTiesKeepTheirOrder) {
  const DataSet data = VariablesWithTies();
  const std::vector<std::int16_t> numeric = {1, 2, 3, 4, 6, 7, 8, 9};
  for (bool pearson : {true, false}) {
    SCOPED_TRACE(pearson ? "Pearson" : "Spearman");
    StatTables tables;
    // Each pair on its own, by the detail report, in the order the list is built.
    std::vector<CorrelationEntry> reference;
    for (std::size_t i = 0; i < numeric.size(); ++i) {
      for (std::size_t k = i + 1; k < numeric.size(); ++k) {
        const CorrelationDetailResults detail =
            CorrelationDetailFiguresOf(data, tables, numeric[i], numeric[k], pearson).detail;
        CorrelationEntry entry;
        entry.x = numeric[i];
        entry.y = numeric[k];
        entry.rShown = detail.rShown;
        entry.lineShown = detail.lineShown;
        entry.r = entry.rShown ? detail.r : 0;
        reference.push_back(entry);
      }
    }
    ExchangeOfNeighbours(reference);

    const CorrelationListFigures figures = AllToAllFiguresOf(data, pearson);
    const CorrelationList& list = figures.list;
    ASSERT_EQ(list.CorrCount, 28);  // 8 numeric variables: 8 * 7 / 2 pairs
    int ties = 0;
    for (std::int16_t j = 1; j <= list.CorrCount; ++j) {
      SCOPED_TRACE(::testing::Message() << "entry " << j);
      const CorrelationEntry& e = reference[static_cast<std::size_t>(j - 1)];
      EXPECT_EQ(list.CorrX[j], e.x);
      EXPECT_EQ(list.CorrY[j], e.y);
      EXPECT_EQ(list.CorrRShown[j], e.rShown);
      EXPECT_EQ(list.CorrR[j], e.r);
      if (j > 1 && Strength(list.CorrRShown[j], list.CorrR[j]) ==
                       Strength(list.CorrRShown[j - 1], list.CorrR[j - 1])) {
        ++ties;
      }
    }
    // The seven pairs of F (no r) alone make six ties; B, C and D with A, G, H and I make more.
    EXPECT_GE(ties, 12);
  }
}

}  // namespace
}  // namespace tabulor
