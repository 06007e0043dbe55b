#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "anova/anova_figures.hpp"
#include "stats/anova_sums.hpp"
#include "text/page.hpp"

namespace tabulor {

// The pictures of the report's figures.
inline constexpr std::string_view kAnovaSumPicture = "#############.####";  // SS and MS
inline constexpr std::string_view kAnovaFPicture = "###.####";
inline constexpr std::string_view kAnovaDfPicture = "###";                // d.f. and group sizes
inline constexpr std::string_view kAnovaMeanPicture = "##########.####";  // and StdDev, StdErr

// The columns of the report's figures, each with its picture above and, where that would widen
// a figure or write one that is not 0 as 0.0000 (F excepted), exponent pictures as wide.
enum class AnovaColumn { kSum, kMean, kF };
// The picture the page writes value in, in the column's place: the first of the column's
// pictures in which it is whole (FittedFigure); none when none is, or value is not finite.
std::optional<std::string_view> AnovaPictureOf(AnovaColumn column, double value);

// The two views below the header: the summary table, or a line for each group.
enum class AnovaView { kSummary, kGroupDetail };

// The report of figures that ran (no refusal), with the summary or the group detail.
Page AnovaPage(const AnalysisOfVarianceFigures& figures, AnovaView view);

// The summary figures that the written formula and the corrected sums may show differently.
std::string AnovaSummaryTexts(const AnovaFigures& f);

}  // namespace tabulor
