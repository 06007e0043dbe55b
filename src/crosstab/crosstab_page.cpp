/*
 * Lays out a computed cross tabulation in two forms, a screen page that scrolls and a complete
 * printout. For the screen, CrosstabTextsOf formats the figures once and CrosstabPage places those
 * of the categories after the scroll offsets. CrosstabPrintout does its own formatting and writes
 * every category. Both forms write the chi-square through ChiSquareText, so it has the same
 * picture on screen and paper. The columns line up only because the labels and pictures have fixed
 * widths.
 */
#include "crosstab/crosstab_page.hpp"

#include <algorithm>
#include <string>

#include "text/figure_text.hpp"
#include "text/number_picture.hpp"

namespace tabulor {

namespace {

const std::string kTitle = "C r o s s t a b   A n a l y s i s";

std::string ChiSquareText(double chiSquare) {
  return FormatPicture(ChiSquarePictureOf(chiSquare), chiSquare);
}

// Row 6 ends at column 80, and the chi-square always takes the 9 columns of its picture: the p
// texts fit after it (the longest, "p: d.f. too large", ends in column 80).
void PutHeading(Page& page, const CrosstabFigures& f, const CrosstabTexts& texts) {
  page.Put(4, 23, kTitle);
  page.Put(6, 1, "X: " + f.xName + "  Y: " + f.yName);
  page.Put(6, 29, "d.f.: " + texts.df);
  // The p text starts in column 64: column 42 plus 12 for the caption, 9 for the figure and 1
  // blank.
  page.Put(6, 42, "Chi-Square: " + texts.chiSquare + " " + f.CrossPText);
}

// Each shown X category takes 11 columns from column 15, each shown Y category 3 rows from row
// 10.
void PutTable(Page& page, const CrosstabFigures& f, const CrosstabTexts& texts,
              std::int16_t columnOffset, std::int16_t rowOffset) {
  // An offset is the number of categories skipped: offset 5 with 8 X categories shows 6 to 8. With
  // only 4 categories the last shown is 4, below the first, so the loops place nothing and just
  // the totals remain.
  const std::int16_t firstColumn = static_cast<std::int16_t>(columnOffset + 1);
  const std::int16_t lastColumn =
      std::min<std::int16_t>(columnOffset + kShownColumns, f.CrossXCount);
  const std::int16_t firstRow = static_cast<std::int16_t>(rowOffset + 1);
  const std::int16_t lastRow = std::min<std::int16_t>(rowOffset + kShownRows, f.CrossYCount);

  std::string labels;
  for (std::int16_t b = firstColumn; b <= lastColumn; ++b)
    labels += f.CrossXLabel[b] + " ";
  page.Put(8, 15, labels + "Total");

  int shownRows = 0;
  for (std::int16_t a = firstRow; a <= lastRow; ++a, ++shownRows) {
    const int row = 10 + 3 * shownRows;
    std::string observed;
    std::string expected;
    // Both pictures are 11 characters wide, the same as a label and its blank, so joining the
    // texts keeps every figure under its category.
    for (std::int16_t b = firstColumn; b <= lastColumn; ++b) {
      observed += texts.observed[a][b];
      expected += texts.expected[a][b];
    }
    page.Put(row, 1, f.CrossYLabel[a] + " O:");
    page.Put(row, 15, observed + texts.rowTotal[a]);
    page.Put(row + 1, 1, "           T:");
    page.Put(row + 1, 15, expected);
  }

  // shownRows now holds the number of Y categories placed: 4 put the totals on row 22, none on row
  // 10.
  const int totalsRow = 10 + 3 * shownRows;
  std::string totals;
  for (std::int16_t b = firstColumn; b <= lastColumn; ++b)
    totals += texts.columnTotal[b];
  page.Put(totalsRow, 1, "      Totals: ");
  page.Put(totalsRow, 15, totals + texts.grandTotal);
}

}  // namespace

// A value such as 1234.5 takes the second picture, which gives up one decimal for the extra
// integer digit. If neither picture fits, the first is used.
std::string_view ChiSquarePictureOf(double chiSquare) {
  return PictureThatFits({kChiSquarePicture, "####.###-"}, chiSquare, kChiSquarePicture.size())
      .value_or(kChiSquarePicture);
}

CrosstabTexts CrosstabTextsOf(const CrosstabFigures& f) {
  CrosstabTexts texts;
  texts.df = FormatPicture(kCrosstabTotalPicture, f.CrossDf);
  texts.chiSquare = ChiSquareText(f.ChiSquare);
  // Index 0 and the entries past the category counts stay empty strings, so readers must keep
  // within CrossYCount and CrossXCount.
  for (std::int16_t a = 1; a <= f.CrossYCount; ++a) {
    for (std::int16_t b = 1; b <= f.CrossXCount; ++b) {
      texts.observed[a][b] = FormatPicture(kCrosstabCountPicture, f.CrossObserved[a][b]);
      texts.expected[a][b] = FormatPicture(kCrosstabExpectedPicture, f.CrossExpected[a][b]);
    }
    texts.rowTotal[a] = FormatPicture(kCrosstabCountPicture, f.CrossRowTotal[a]);
  }
  for (std::int16_t b = 1; b <= f.CrossXCount; ++b)
    texts.columnTotal[b] = FormatPicture(kCrosstabCountPicture, f.CrossColumnTotal[b]);
  texts.grandTotal = FormatPicture(kCrosstabTotalPicture, f.CrossGrandTotal);
  return texts;
}

Page CrosstabPage(const CrosstabFigures& figures, std::int16_t columnOffset,
                  std::int16_t rowOffset) {
  return CrosstabPage(figures, CrosstabTextsOf(figures), columnOffset, rowOffset);
}

Page CrosstabPage(const CrosstabFigures& figures, const CrosstabTexts& texts,
                  std::int16_t columnOffset, std::int16_t rowOffset) {
  Page page;
  PutHeading(page, figures, texts);
  PutTable(page, figures, texts, columnOffset, rowOffset);
  page.notes = figures.leftOut.notes;
  return page;
}

Printout CrosstabPrintout(const CrosstabFigures& f, bool wide) {
  // Only the first line tells a printer that is not ready: it goes before anything else.
  Printout printout{{""}};
  int width = 80;
  // width is captured by reference, so a change to it applies to the lines added afterwards.
  auto line = [&printout, &width](std::string text) {
    printout.push_back({std::move(text), width});
  };
  // Five categories need 15 + 5 * 11 + 5 = 75 columns with the "Total" heading; a sixth makes 86,
  // too many for 80.
  if (f.CrossXCount > kShownColumns || wide) {
    width = 132;
    line("\x0F");
    line(std::string(50, ' ') + kTitle);
  } else {
    line(std::string(25, ' ') + kTitle);
  }
  line(" ");
  line("X: " + f.xName + "  Y: " + f.yName +
       "  d.f.: " + FormatPicture(kCrosstabTotalPicture, f.CrossDf) +
       "  Chi-Square: " + ChiSquareText(f.ChiSquare) + f.CrossPText);
  line(" ");

  std::string labels(15, ' ');
  for (std::int16_t k = 1; k <= f.CrossXCount; ++k)
    labels += f.CrossXLabel[k] + " ";
  line(labels + "Total");
  line(" ");

  for (std::int16_t l = 1; l <= f.CrossYCount; ++l) {
    // The text before the figures fills 15 columns here, in the T: line and in the totals,
    // matching the 15 blanks that open the label line.
    std::string observed = f.CrossYLabel[l] + " O:  ";
    std::string expected = "           T:  ";
    for (std::int16_t k = 1; k <= f.CrossXCount; ++k) {
      observed += FormatPicture(kCrosstabCountPicture, f.CrossObserved[l][k]);
      expected += FormatPicture(kCrosstabExpectedPicture, f.CrossExpected[l][k]);
    }
    line(observed + FormatPicture(kCrosstabTotalPicture, f.CrossRowTotal[l]));
    line(expected);
    line("");
  }

  std::string totals = "Total:         ";
  for (std::int16_t k = 1; k <= f.CrossXCount; ++k)
    totals += FormatPicture(kCrosstabCountPicture, f.CrossColumnTotal[k]);
  line(totals + FormatPicture(kCrosstabTotalPicture, f.CrossGrandTotal));

  // What was left out, as row 3 says it on the screen.
  for (const std::string& note : f.leftOut.notes)
    line(note);
  // The form feed ejects the page, and the code after it ends condensed type; both are sent for
  // the 80-column form too.
  line("\x0C");
  line("\x12");
  return printout;
}

}  // namespace tabulor
