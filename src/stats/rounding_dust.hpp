#pragma once

#include <cstddef>
#include <span>

namespace tabulor {

// The largest spread that rounding alone can leave in a standard deviation (or a root mean
// square of deviations or residuals) of n values whose largest magnitude is largest: n * 2^-48
// * largest. Equal values still show a spread after binary arithmetic (three 0.1 have a mean of
// 0.10000000000000002): a sum of n values is off by at most n/2 units of 2^-53 of the largest
// magnitude, and so are the mean and every deviation from it. The bound is 64 times that. Real
// spread lies far above it: fields hold at most 10 characters, so two different values differ
// by at least 1E-10 of the larger, and one such difference among 200 values is a standard
// deviation of 7E-12 of it, ten times the bound at n = 200.
double RoundingDustBound(std::size_t n, double largest);

// Whether spread, a standard deviation or root mean square of n values of at most largest in
// magnitude, is no more than rounding dust: then it is no spread at all.
bool IsRoundingDust(double spread, std::size_t n, double largest);

// The largest magnitude among the values; 0 for none.
double LargestMagnitude(std::span<const double> values);

}  // namespace tabulor
