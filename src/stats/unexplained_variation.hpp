#pragma once

#include <span>

namespace tabulor {

// 1 - r^2 of the least-squares line of y on x: the residual sum of squares over Syy. Formed
// from the residuals themselves, each with one rounding (a fused multiply-add), so that it
// keeps its digits when |r| is near 1, where 1 - r * r keeps none (x 1 2 3 4 against y 1 2 3
// 4.0000001). Exactly 0 only when the points lie on the line: residuals no larger than
// rounding dust (IsRoundingDust) are none. meanX and meanY are the means of x and y; sxy, sxx
// and syy their sums of products about them, with sxx and syy above 0.
double UnexplainedFraction(std::span<const double> x, std::span<const double> y, double meanX,
                           double meanY, double sxy, double sxx, double syy);

}  // namespace tabulor
