#include "anova/anova_page.hpp"

#include <cmath>
#include <cstdint>
#include <optional>

#include "text/figure_text.hpp"
#include "text/number_picture.hpp"
#include "text/text_functions.hpp"

namespace tabulor {

namespace {

const std::string kRule(67, '-');

// A figure in its column's picture, or blanks as wide as the column's own picture where it has
// no value (the note says why) or is not whole in any picture (tooWide is set).
std::string Figure(AnovaColumn column, std::optional<double> value, bool& tooWide) {
  const std::string_view own = column == AnovaColumn::kSum    ? kAnovaSumPicture
                               : column == AnovaColumn::kMean ? kAnovaMeanPicture
                                                              : kAnovaFPicture;
  std::string blank(own.size(), ' ');
  if (!value || !std::isfinite(*value)) return blank;
  const std::optional<std::string_view> picture = AnovaPictureOf(column, *value);
  if (!picture) {
    tooWide = true;
    return blank;
  }
  return FormatPicture(*picture, *value);
}

// A sum or mean square, none where the sums lost their digits below the smallest double.
std::optional<double> SumShown(const AnovaFigures& f, std::optional<double> value) {
  if (f.sumsUnderflow) return std::nullopt;
  return value;
}

void PutSummary(Page& page, const AnovaFigures& f, bool& tooWide) {
  page.Put(9, 1, "Summary Table");
  page.Put(10, 1, kRule);
  page.Put(11, 1, "Source             SS            d.f.           MS             F");
  page.Put(12, 1, kRule);
  page.Put(13, 1, "Between");
  page.Put(13, 12, Figure(AnovaColumn::kSum, SumShown(f, f.SSB), tooWide));
  page.Put(13, 34, FormatPicture(kAnovaDfPicture, f.dfB));
  page.Put(13, 40, Figure(AnovaColumn::kSum, SumShown(f, f.MSB), tooWide));
  page.Put(13, 60, Figure(AnovaColumn::kF, f.F, tooWide));
  page.Put(14, 1, "Within");
  page.Put(14, 12, Figure(AnovaColumn::kSum, SumShown(f, f.SSW), tooWide));
  page.Put(14, 34, FormatPicture(kAnovaDfPicture, f.dfW));
  page.Put(14, 40, Figure(AnovaColumn::kSum, SumShown(f, f.MSW), tooWide));
  page.Put(15, 1, "           ------------------");
  page.Put(16, 1, "Total");
  page.Put(16, 12, Figure(AnovaColumn::kSum, SumShown(f, f.SSB + f.SSW), tooWide));
}

void PutGroupDetail(Page& page, const GroupTable& t, bool& tooWide) {
  page.Put(9, 1, "Group       n    Mean             StdDev           StdErr");
  page.Put(10, 1, "----------  ---  ---------------  ---------------  ---------------");
  for (std::int16_t i = 1; i <= t.NumberOfGroups; ++i) {
    const AnovaGroup& group = t.Group[i];
    const int row = 10 + i;
    page.Put(row, 1, group.GroupLabel);
    page.Put(row, 13, FormatPicture(kAnovaDfPicture, group.GroupSize));
    page.Put(row, 18, Figure(AnovaColumn::kMean, group.GroupMean, tooWide));
    page.Put(row, 35, Figure(AnovaColumn::kMean, group.GroupStdDev, tooWide));
    page.Put(row, 52, Figure(AnovaColumn::kMean, group.GroupStdErr, tooWide));
  }
}

}  // namespace

std::string AnovaSummaryTexts(const AnovaFigures& f) {
  return FormatPicture(kAnovaSumPicture, f.SSB) + FigureOrBlank(kAnovaSumPicture, f.MSB) +
         FigureOrBlank(kAnovaFPicture, f.F) + FormatPicture(kAnovaSumPicture, f.SSB + f.SSW);
}

std::optional<std::string_view> AnovaPictureOf(AnovaColumn column, double value) {
  // Each column keeps a blank before the next: SS ends by column 33 (d.f. at 34), MS by 59 (F at
  // 60), a group's mean and StdDev by 34 and 51; the others reach no further than the printed
  // column 77. No picture is wider than its column's room.
  switch (column) {
    case AnovaColumn::kSum:
      return PictureThatFits({kAnovaSumPicture, "##.###########^^^^", "##.##########^^^^^"}, value,
                             kAnovaSumPicture.size(), true);
    case AnovaColumn::kMean:
      return PictureThatFits({kAnovaMeanPicture, "##.########^^^^", "##.#######^^^^^"}, value,
                             kAnovaMeanPicture.size(), true);
    case AnovaColumn::kF:
      return PictureThatFits({kAnovaFPicture, "##.####^^^^", "##.###^^^^^"}, value, 11);
  }
  return std::nullopt;
}

Page AnovaPage(const AnalysisOfVarianceFigures& figures, AnovaView view) {
  Page page;
  bool tooWide = false;
  page.Put(4, 18, "A n a l y s i s   o f   V a r i a n c e");
  page.Put(6, 1,
           "Independent: " + RemoveBlanks(figures.independent) + "   Dependent: " +
               RemoveBlanks(figures.dependent) + std::string(10, ' ') + figures.significance);
  page.Put(7, 1, "GrandMean:");
  page.Put(7, 12, Figure(AnovaColumn::kMean, figures.grandMean, tooWide));
  if (view == AnovaView::kSummary) {
    PutSummary(page, figures.sums, tooWide);
  } else {
    PutGroupDetail(page, figures.groups, tooWide);
  }
  page.notes = figures.leftOut.notes;
  if (!figures.note.empty()) page.notes.push_back(figures.note);
  if (tooWide) page.notes.emplace_back(kTooWideNote);
  return page;
}

}  // namespace tabulor
