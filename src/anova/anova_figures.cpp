#include "anova/anova_figures.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "anova/anova_page.hpp"
#include "anova/group_building.hpp"
#include "records/missing_values.hpp"
#include "records/record_ordering.hpp"
#include "records/variable_values.hpp"
#include "shell/messages.hpp"
#include "stats/exact_p.hpp"
#include "stats/statistics_library.hpp"
#include "tables/critical_values.hpp"
#include "text/text_functions.hpp"

namespace tabulor {

namespace {

// Why a figure of the summary is blank, or empty when all are there.
std::string BlankFigureNote(const AnovaFigures& f) {
  if (f.sumsOverflow) return "The values are too large for the sums: their figures are blank.";
  if (f.sumsUnderflow) return "The sums are too small for double precision: SS and MS are blank.";
  if (!f.MSW) return "Every group holds one record: no within d.f., so MSW, F and p are blank.";
  if (!f.F) return "There is no variation within the groups, so F and p are blank.";
  return "";
}

}  // namespace

AnalysisOfVarianceFigures AnalysisOfVarianceFiguresOf(const DataSet& data, const StatTables& tables,
                                                      std::int16_t g, std::int16_t v) {
  AnalysisOfVarianceFigures figures;
  figures.independent = data.VarName[g];
  figures.dependent = data.VarName[v];
  if (data.RecordCount < 1) {
    figures.refusal = kNoRecordsReason;
    return figures;
  }

  std::vector<bool> grouped(static_cast<std::size_t>(data.RecordCount));
  int notNumbers = 0;
  int blankGroups = 0;
  for (std::int16_t r = 1; r <= data.RecordCount; ++r) {
    const bool number = FieldNumber(data, v, r).has_value();
    const bool blank = IsBlankField(data, g, r);
    notNumbers += number ? 0 : 1;
    blankGroups += blank ? 1 : 0;
    grouped[static_cast<std::size_t>(r - 1)] = number && !blank;
  }
  if (notNumbers == data.RecordCount) {
    figures.refusal = NoNumbersReason(data, v);
    return figures;
  }
  LeftOutFields leftOut;
  leftOut.Add(v, notNumbers);
  if (g != v) leftOut.Add(g, blankGroups);
  figures.leftOut = RecordsLeftOutOf(data, leftOut, kBlankOrNotANumber);

  // Every dependent field of the copy is a number, so its values read as they are.
  DataSet ordered = KeptRecords(data, grouped);
  figures.n = ordered.RecordCount;
  if (ordered.RecordCount < 1) {
    figures.refusal = RemoveBlanks(data.VarName[g]) + " is blank wherever " +
                      RemoveBlanks(data.VarName[v]) + " is a number.";
    return figures;
  }
  SortRecordsByVariable(ordered, g, 1, ordered.RecordCount);
  // Each field read once, for the groups and the sums alike.
  const std::vector<double> all = NumbersOf(ordered, v).values;
  figures.groups = BuildAnovaGroups(ordered, g, all);
  if (figures.groups.tooMany) {
    figures.refusal = data.VarName[g] + " contains too many groups (maxium " +
                      std::to_string(kMaxGroups) + " allowed).";
    figures.tooManyGroups = true;
    return figures;
  }
  if (figures.groups.NumberOfGroups < 2) {
    figures.refusal = data.VarName[g] + " contains one group only (2 or more needed).";
    return figures;
  }

  std::vector<std::vector<double>> groupValues;
  for (std::int16_t i = 1; i <= figures.groups.NumberOfGroups; ++i) {
    const AnovaGroup& group = figures.groups.Group[i];
    groupValues.emplace_back(all.begin() + (group.GroupFirstRow - 1),
                             all.begin() + group.GroupLastRow);
  }
  figures.grandMean = MeanOfRecords(SumAndSquares(all).sum, all.size());

  figures.sums = AnovaSumsOfSquares(groupValues, all);
  // Where the written formula lost the digits of SSB (means that differ by less than the
  // rounding of far larger values), the sums corrected for rounding are shown. Ordinary data
  // agree far closer than that and keep the written formula's figures.
  const AnovaFigures corrected = CorrectedAnovaSums(groupValues, all);
  if (std::fabs(corrected.SSB - figures.sums.SSB) > 1e-6 * std::fabs(corrected.SSB) &&
      AnovaSummaryTexts(corrected) != AnovaSummaryTexts(figures.sums)) {
    figures.sums = corrected;
  }
  if (figures.sums.F) {
    figures.significance =
        FTestText(tables, *figures.sums.F, figures.sums.dfB, figures.sums.dfW).text;
    figures.p = UpperFProbability(*figures.sums.F, figures.sums.dfB, figures.sums.dfW);
  }
  figures.note = BlankFigureNote(figures.sums);
  return figures;
}

}  // namespace tabulor
