#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tabulor {

// The scatter plot of the correlation detail: 6 bands of 17 cells, band 1 the lowest.
struct ScatterPlot {
  std::array<std::string, 7> PlotLines;                      // 18 characters each
  std::array<std::array<std::int16_t, 18>, 7> PlotCounts{};  // [band 1..6][cell 1..17]
  double XStep = 0;
  double YStep = 0;
};

// The results of the last correlation detail report.
struct CorrelationDetailResults {
  double MeanX = 0, MeanY = 0, SdX = 0, SdY = 0;
  double Sxy = 0, Sxx = 0, Syy = 0, D2 = 0;
  double r = 0, StdErr = 0, TRatio = 0;
  std::int16_t Df = 0;
  double Slope = 0, Intercept = 0;
  std::string OneTailText, TwoTailText;
  double MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
  // Which figures the data allow; the others are shown blank, and note says why on row 3.
  bool rShown = false;       // r, r squared and StdErr
  bool dfAboveZero = false;  // d.f. 0 (two records) is shown, but allows no t test
  bool tShown = false;       // t ratio and its probability texts
  bool lineShown = false;    // slope, intercept and the prediction
  std::string note;
};

inline constexpr std::int16_t kCorrelationListSize = 200;

// The one-to-all or all-to-all list, strongest first.
struct CorrelationList {
  std::array<std::int16_t, kCorrelationListSize + 1> CorrX{};
  std::array<std::int16_t, kCorrelationListSize + 1> CorrY{};
  std::array<double, kCorrelationListSize + 1> CorrR{};
  std::array<double, kCorrelationListSize + 1> CorrSlope{};
  std::array<double, kCorrelationListSize + 1> CorrIntercept{};
  // False where the pair has no coefficient (or no line): the entry shows blanks, sorted last.
  std::array<bool, kCorrelationListSize + 1> CorrRShown{};
  std::array<bool, kCorrelationListSize + 1> CorrLineShown{};
  // The records of each pair: those where both variables are numbers.
  std::array<std::int16_t, kCorrelationListSize + 1> CorrN{};
  std::int16_t CorrCount = 0;
  std::int16_t PairCount = 0;  // pairs found; more than CorrCount when the list is full
  std::int16_t ListTop = 0;
};

struct CorrelationState {
  ScatterPlot plot;
  CorrelationDetailResults detail;
  CorrelationList list;
  std::int16_t DetailMenuIndex = 1;
  std::int16_t OneToAllMenuIndex = 1;
  std::int16_t AllToAllMenuIndex = 1;
};

}  // namespace tabulor
