// Seeded random data sets of ordinary and extreme shapes through every report: no figure on a
// page (what the screen shows and Print copies) or a printout is widened with "%", runs into the
// next figure, or passes the last column Print copies (77) or the width of its paper. A failing
// seed is printed; run it again alone with TABULOR_SEED=<seed>.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "anova/anova_figures.hpp"
#include "anova/anova_page.hpp"
#include "correlation/correlation_detail.hpp"
#include "correlation/correlation_detail_page.hpp"
#include "correlation/correlation_list_building.hpp"
#include "correlation/correlation_list_pages.hpp"
#include "crosstab/crosstab_figures.hpp"
#include "crosstab/crosstab_page.hpp"
#include "distribution/paired_figures.hpp"
#include "distribution/paired_page.hpp"
#include "distribution/single_figures.hpp"
#include "distribution/single_page.hpp"
#include "support/data_set_fixture.hpp"
#include "support/shipped_tables.hpp"
#include "text/number_text.hpp"
#include "text/printout.hpp"

namespace tabulor {
namespace {

// The shapes of values the reports have misread: ordinary decimals, values below 1, mostly
// negative ones, huge and tiny magnitudes, both at once, equal values binary cannot hold,
// points on or a hair off a line, and ties.
enum class Shape { kOrdinary, kBelowOne, kNegative, kHuge, kTiny, kMixed, kEqual, kLine, kTies };
constexpr int kShapes = 9;

class Values {
 public:
  explicit Values(unsigned seed) : random_(seed) {}

  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  // A field text of at most 10 characters.
  std::string Of(Shape shape, double base, int k) {
    switch (shape) {
      case Shape::kOrdinary:
        return Fixed(Between(-99999, 99999) / 100.0, Between(0, 3));
      case Shape::kBelowOne:
        return Fixed(Between(0, 9999) / 10000.0, Between(1, 4));
      case Shape::kNegative:
        return Fixed((Between(0, 9) == 0 ? 1 : -1) * Between(0, 40000) / 1000.0, Between(1, 3));
      case Shape::kHuge:
        return std::to_string(Between(1, 9)) + "E" + std::to_string(Between(100, 307));
      case Shape::kTiny:
        return std::to_string(Between(1, 9)) + "E-" + std::to_string(Between(100, 307));
      case Shape::kMixed:
        return Between(0, 1) == 0
                   ? std::to_string(Between(1000000000, 2000000000))
                   : std::to_string(Between(1, 9)) + "E-" + std::to_string(Between(5, 9));
      case Shape::kEqual:
        return Number(base);
      case Shape::kLine:
        return Number(base + 3 * k) + (Between(0, 2) == 0 ? "1" : "");
      case Shape::kTies:
        return std::to_string(Between(1, 3));
    }
    return "0";
  }

 private:
  static std::string Fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string s = text;
    return s.size() <= 10 ? s : s.substr(0, 10);
  }
  static std::string Number(double value) {
    std::string text = NumberToText(value);
    text.erase(0, text.find_first_not_of(' '));
    return text.size() <= 10 ? text : "1";
  }
  std::mt19937 random_;
};

// G (String, 3 groups A B C), H (Numeric group 1, 1.0, 2), X and Y (Numeric, 10 characters).
DataSet RandomData(Values& values) {
  DataSet data;
  testing::AddVariable(data, "G", "String", 3);
  testing::AddVariable(data, "H", "Numeric", 3);
  testing::AddVariable(data, "X", "Numeric", 10);
  testing::AddVariable(data, "Y", "Numeric", 10);
  const auto xShape = static_cast<Shape>(values.Between(0, kShapes - 1));
  const auto yShape = static_cast<Shape>(values.Between(0, kShapes - 1));
  const double xBase = values.Between(0, 1) == 0 ? 0.1 : 1e100;
  const double yBase = values.Between(0, 1) == 0 ? -2.5 : 0.7;
  const int n = values.Between(2, 40);
  for (int k = 0; k < n; ++k) {
    const char* group[] = {"A", "B", "C"};
    const char* number[] = {"1", "1.0", "2"};
    testing::AddRecord(data, {group[values.Between(0, 2)], number[values.Between(0, 2)],
                              values.Of(xShape, xBase, k), values.Of(yShape, yBase, k)});
  }
  return data;
}

// A widened figure is "%" before its digits; the bands' labels ("Conf99%:") are no figure.
bool Widened(const std::string& line) {
  for (std::size_t i = line.find('%'); i != std::string::npos; i = line.find('%', i + 1)) {
    if (i + 1 >= line.size() || line[i + 1] != ':') return true;
  }
  return false;
}

// A figure is one number, written as a picture writes it. Two that run into each other make a
// word of digits that is none: too long, with two points, or a sign inside.
bool NumberWordsAreWhole(const std::string& line, std::string& bad) {
  static const std::regex kNumber(R"(^-?(\d+\.?\d*|\.\d+)(E[+-]\d{2,3})?-?$)");
  std::size_t start = 0;
  while ((start = line.find_first_not_of(' ', start)) != std::string::npos) {
    const std::size_t end = std::min(line.find(' ', start), line.size());
    const std::string word = line.substr(start, end - start);
    start = end;
    const char first = word[0];
    const char second = word.size() > 1 ? word[1] : ' ';
    const bool numeric =
        std::isdigit(static_cast<unsigned char>(first)) ||
        (first == '.' && std::isdigit(static_cast<unsigned char>(second))) ||
        (first == '-' && (std::isdigit(static_cast<unsigned char>(second)) || second == '.'));
    // Labels such as "1)" of "p = 0 (|r| = 1)" and "d.f.:" are words of their own kind.
    if (!numeric || word.find_first_of("():,") != std::string::npos) continue;
    if (word.size() > 18 || !std::regex_match(word, kNumber)) {
      bad = word;
      return false;
    }
  }
  return true;
}

void ExpectWholePage(const Page& page, const std::string& what, bool toColumn80 = false) {
  for (int row = Page::kFirstRow; row <= Page::kLastRow; ++row) {
    const std::string& text = page.Row(row);
    SCOPED_TRACE(what + ", row " + std::to_string(row) + ": " + text);
    EXPECT_FALSE(Widened(text));
    std::string bad;
    EXPECT_TRUE(NumberWordsAreWhole(text, bad)) << "'" << bad << "'";
    if (!toColumn80) {
      // Print copies columns 1 to 77; a figure that reaches further loses its end on paper,
      // and one that reached column 80 on the screen was cut there.
      EXPECT_EQ(text.substr(kLastPrintedColumn), std::string(80 - kLastPrintedColumn, ' '));
    }
  }
}

void ExpectWholePrintout(const Printout& printout, const std::string& what) {
  for (const PrintedLine& line : printout) {
    SCOPED_TRACE(what + ": " + line.text);
    EXPECT_FALSE(Widened(line.text));
    std::string bad;
    EXPECT_TRUE(NumberWordsAreWhole(line.text, bad)) << "'" << bad << "'";
    std::size_t columns = 0;  // control codes take no column
    for (char c : line.text)
      columns += static_cast<unsigned char>(c) >= 32 ? 1 : 0;
    EXPECT_LE(columns, static_cast<std::size_t>(line.width));
  }
}

void ExpectEveryReportWhole(const DataSet& data, const StatTables& tables) {
  const std::int16_t g = 1, h = 2, x = 3, y = 4;
  for (std::int16_t v : {x, y}) {
    const SingleFigures single = SingleDistributionFigures(data, v);
    const Page page = SingleDistributionPage(single);
    ExpectWholePage(page, "single");
    ExpectWholePrintout(ScreenCopy(page), "single printout");
  }
  const PairedFigures paired = PairedDistributionFigures(data, tables, g, x, "A", "B");
  if (paired.refusal.empty()) ExpectWholePage(PairedDistributionPage(paired), "paired");

  for (std::int16_t group : {g, h}) {
    const AnalysisOfVarianceFigures anova = AnalysisOfVarianceFiguresOf(data, tables, group, y);
    if (!anova.refusal.empty()) continue;
    for (AnovaView view : {AnovaView::kSummary, AnovaView::kGroupDetail})
      ExpectWholePage(AnovaPage(anova, view), "anova");
  }

  for (bool pearson : {true, false}) {
    const CorrelationDetailFigures detail = CorrelationDetailFiguresOf(data, tables, x, y, pearson);
    if (!detail.refusal.empty()) continue;
    ExpectWholePage(CorrelationDetailPage(detail, std::nullopt), "detail");
    if (detail.detail.lineShown) {
      for (double at : {0.0, -0.5, detail.detail.MeanX, detail.detail.MaxX, 9999999999.0})
        ExpectWholePage(CorrelationDetailPage(detail, PredictY(detail.detail, at)), "prediction");
    }
    const CorrelationListFigures one = OneToAllFiguresOf(data, x, pearson);
    ExpectWholePage(OneToAllPage(one, 0), "one-to-all");
    ExpectWholePrintout(OneToAllPrintout(one), "one-to-all printout");
    const CorrelationListFigures all = AllToAllFiguresOf(data, pearson);
    ExpectWholePage(AllToAllPage(all, 0), "all-to-all");
    ExpectWholePrintout(AllToAllPrintout(all), "all-to-all printout");
  }

  const CrosstabFigures crosstab = CrosstabFiguresOf(data, tables, g, h);
  if (crosstab.refusal.empty()) {
    // The crosstab prints a printout of its own; its row 6 may reach column 80, whole.
    const Page page = CrosstabPage(crosstab, 0, 0);
    ExpectWholePage(page, "crosstab", true);
    std::string row6 = page.Row(6);
    row6.erase(row6.find_last_not_of(' ') + 1);
    std::string pText = crosstab.CrossPText;
    pText.erase(pText.find_last_not_of(' ') + 1);
    EXPECT_TRUE(row6.ends_with(pText)) << row6;
    for (bool wide : {false, true})
      ExpectWholePrintout(CrosstabPrintout(crosstab, wide), "crosstab printout");
  }
}

TEST(WholeFigures, NoFigureIsWidenedOverlappingOrCutOnAnyReport) {
  StatTables tables;
  ASSERT_NO_FATAL_FAILURE(testing::LoadShippedTables(tables));
  unsigned first = 1;
  unsigned count = 300;
  if (const char* seed = std::getenv("TABULOR_SEED")) {
    first = static_cast<unsigned>(std::strtoul(seed, nullptr, 10));
    count = 1;
  }
  for (unsigned seed = first; seed < first + count; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Values values(seed);
    const DataSet data = RandomData(values);
    ExpectEveryReportWhole(data, tables);
    if (HasFailure()) {
      std::printf("failing seed %u\n", seed);
      break;
    }
  }
}

}  // namespace
}  // namespace tabulor
