#pragma once

#include <optional>

#include "correlation/correlation_detail.hpp"
#include "text/page.hpp"

namespace tabulor {

// The detail report on rows 4 to 23: the figures beside the scatter plot, and below them the
// prediction when one has been typed. Each figure has the columns up to the next item on its
// row; one that would need more is blank, and the note says so.
Page CorrelationDetailPage(const CorrelationDetailFigures& figures,
                           const std::optional<Prediction>& prediction);

// The first row and the rows of the prediction, which Predict paints anew for each X.
inline constexpr int kPredictionFirstRow = 17;

}  // namespace tabulor
