#include "anova/anova_page.hpp"

#include <cstdint>

#include "text/number_picture.hpp"
#include "text/text_functions.hpp"

namespace tabulor {

namespace {

const std::string kRule(67, '-');

void PutSummary(Page& page, const AnovaFigures& f) {
  page.Put(9, 1, "Summary Table");
  page.Put(10, 1, kRule);
  page.Put(11, 1, "Source             SS            d.f.           MS             F");
  page.Put(12, 1, kRule);
  page.Put(13, 1, "Between");
  page.Put(13, 12, FormatPicture(kAnovaSumPicture, f.SSB));
  page.Put(13, 34, FormatPicture(kAnovaDfPicture, f.dfB));
  page.Put(13, 40, FigureOrBlank(kAnovaSumPicture, f.MSB));
  page.Put(13, 60, FigureOrBlank(kAnovaFPicture, f.F));
  page.Put(14, 1, "Within");
  page.Put(14, 12, FormatPicture(kAnovaSumPicture, f.SSW));
  page.Put(14, 34, FormatPicture(kAnovaDfPicture, f.dfW));
  page.Put(14, 40, FigureOrBlank(kAnovaSumPicture, f.MSW));
  page.Put(15, 1, "           ------------------");
  page.Put(16, 1, "Total");
  page.Put(16, 12, FormatPicture(kAnovaSumPicture, f.SSB + f.SSW));
}

void PutGroupDetail(Page& page, const GroupTable& t) {
  page.Put(9, 1, "Group       n    Mean             StdDev           StdErr");
  page.Put(10, 1, "----------  ---  ---------------  ---------------  ---------------");
  for (std::int16_t i = 1; i <= t.NumberOfGroups; ++i) {
    const AnovaGroup& group = t.Group[i];
    const int row = 10 + i;
    page.Put(row, 1, group.GroupLabel);
    page.Put(row, 13, FormatPicture(kAnovaDfPicture, group.GroupSize));
    page.Put(row, 18, FormatPicture(kAnovaMeanPicture, group.GroupMean));
    page.Put(row, 35, FormatPicture(kAnovaMeanPicture, group.GroupStdDev));
    page.Put(row, 52, FormatPicture(kAnovaMeanPicture, group.GroupStdErr));
  }
}

}  // namespace

std::string AnovaSummaryTexts(const AnovaFigures& f) {
  return FormatPicture(kAnovaSumPicture, f.SSB) + FigureOrBlank(kAnovaSumPicture, f.MSB) +
         FigureOrBlank(kAnovaFPicture, f.F) + FormatPicture(kAnovaSumPicture, f.SSB + f.SSW);
}

Page AnovaPage(const AnalysisOfVarianceFigures& figures, AnovaView view) {
  Page page;
  page.Put(4, 18, "A n a l y s i s   o f   V a r i a n c e");
  page.Put(6, 1,
           "Independent: " + RemoveBlanks(figures.independent) + "   Dependent: " +
               RemoveBlanks(figures.dependent) + std::string(10, ' ') + figures.significance);
  page.Put(7, 1, "GrandMean:");
  page.Put(7, 12, FormatPicture(kAnovaMeanPicture, figures.grandMean));
  if (view == AnovaView::kSummary) {
    PutSummary(page, figures.sums);
  } else {
    PutGroupDetail(page, figures.groups);
  }
  if (!figures.note.empty()) page.notes.push_back(figures.note);
  return page;
}

}  // namespace tabulor
