#pragma once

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

// The two views below the header: the summary table, or a line for each group.
enum class AnovaView { kSummary, kGroupDetail };

// The report of figures that ran (no refusal), with the summary or the group detail.
Page AnovaPage(const AnalysisOfVarianceFigures& figures, AnovaView view);

// The summary figures that the written formula and the corrected sums may show differently.
std::string AnovaSummaryTexts(const AnovaFigures& f);

}  // namespace tabulor
