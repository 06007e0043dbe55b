#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "stats/variable_statistics.hpp"
#include "text/page.hpp"

namespace tabulor {

// The number picture whose digit positions follow the digits of the sample.
std::string ValuePicture(double sample);

// The sample a value picture is built from: first when its text form is longer than second's,
// otherwise second.
double WiderSample(double first, double second);
// The sample of one stretch's figures: its highest value when that value's text is longer than
// its range's (read at the decimals of highest and lowest), otherwise that range.
double StretchSample(const VariableSummary& s);
// The same with the lowest value taken into account too: the widest text of highest, lowest
// and range.
double StretchSampleWithLowest(const VariableSummary& s);

// A text at its column of a screen row.
struct PlacedText {
  int col;
  std::string text;
};
// The texts of one row, in column order.
using PlacedRow = std::vector<PlacedText>;
// The rows of a report's figures as it lays them out in a value picture.
using FigureLayout = std::function<std::vector<PlacedRow>(const std::string& picture)>;

// Whether each text keeps to its place: it ends before the next text of its row begins, parted
// from it by a blank (the next text's own leading blank counts), and its last character that is
// not a blank lies within the columns Print copies (1 to 77).
bool Parted(std::span<const PlacedRow> rows);

// The value picture of a report: picture (the sample's) where every figure laid out in it is
// whole, as on ordinary data: parted from the next and not widened with "%". Otherwise the first
// that keeps every figure whole of: the picture of widerSample (one that takes the lowest values
// into account), fixed pictures with 1 to 9 integer digits and the decimals that 10 columns
// leave, and exponent pictures, the last with room for three exponent digits.
// With the picture come the rows laid out in it, which the choice has laid out already.
struct FittedLayout {
  std::string picture;
  std::vector<PlacedRow> rows;
};
FittedLayout FittingLayout(const std::string& picture, double widerSample,
                           const FigureLayout& layout);
// Puts the rows on the page from firstRow down.
void PutRows(Page& page, int firstRow, std::span<const PlacedRow> rows);

// The sum, or 0 where it is zero to the precision of its values: the decimal sum of values that
// have at most d decimals is a multiple of 10^-d, so a binary sum within half of that of zero
// is rounding noise (-0.0004, 0.0003, -0.0001 and 0.0002 give -5.4E-20).
double ZeroToInputPrecision(double sum, std::span<const double> values);

}  // namespace tabulor
