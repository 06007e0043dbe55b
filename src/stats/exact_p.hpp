#pragma once

namespace tabulor {

// Exact probabilities of a statistic under its null distribution, for the figures as data (the
// screens keep the table brackets). NaN where the statistic or the degrees of freedom are not
// finite, or the degrees of freedom are not positive.

// P(|T| >= |t|) for Student's t with df degrees of freedom.
double TwoTailTProbability(double t, double df);
// P(T >= |t|): half the two-tail probability.
double OneTailTProbability(double t, double df);
// P(F >= f) for Fisher's F with (numeratorDf, denominatorDf).
double UpperFProbability(double f, double numeratorDf, double denominatorDf);
// P(X >= x) for chi-square with df degrees of freedom.
double UpperChiSquareProbability(double x, double df);

}  // namespace tabulor
