/*
 * Turns the computed single and paired figures into JSON objects. Both public functions start from
 * FiguresObject, add names, counts and statistics, then the histogram classes, and end with the
 * page's notes. A figure without a value goes out as null with a reason beside it, and the
 * constants below hold those reasons. A histogram that was not computed is treated the same way,
 * so its keys are present in either case.
 */
#include "distribution/distribution_json.hpp"

#include <optional>
#include <string_view>

#include "records/csv_text.hpp"
#include "report/report_result.hpp"
#include "text/text_functions.hpp"

namespace tabulor {
namespace {

constexpr std::string_view kNoSpread = "standard deviation is 0";
constexpr std::string_view kNoDf = "one record in each group";
constexpr std::string_view kNoPooledSpread = "no spread within either group";
// The histograms are drawn only where every range they divide is within double range.
constexpr std::string_view kNoHistogram = "range beyond double range";

// A name or value of the data set as data: blanks removed, in UTF-8.
std::string Text(std::string_view cp437) {
  return Cp437TextToUtf8(RemoveBlanks(cp437));
}

void PutStretchFigures(nlohmann::json& object, const StretchFigures& figures) {
  for (const NamedFigure& figure : InListOrder(figures))
    PutFigure(object, figure.name, figure.value, kBeyondDoubleRange);
}

nlohmann::json Notes(const std::vector<std::string>& notes) {
  nlohmann::json array = nlohmann::json::array();
  for (const std::string& note : notes)
    array.push_back(Cp437TextToUtf8(note));
  return array;
}

// The single report's classes: z and raw midpoints, counts and bars.
nlohmann::json SingleClasses(const Histogram& h, std::string_view zBlank) {
  // The caller gives the reason for a blank z midpoint, since z also fails when there is no
  // spread, while a raw midpoint is blank only for its range.
  nlohmann::json classes = nlohmann::json::array();
  // Classes are numbered from 1 in the histogram arrays, so class 1 becomes element 0 of the JSON
  // array.
  for (int i = 1; i <= kHistogramClasses; ++i) {
    nlohmann::json c = nlohmann::json::object();
    PutFigure(c, "z_midpoint", h.zMidpoints[i], zBlank);
    PutFigure(c, "raw_midpoint", h.rawMidpoints[i], kBeyondDoubleRange);
    c["count"] = h.counts[i];
    c["bar"] = h.bars[i];
    classes.push_back(c);
  }
  return classes;
}

// One group of the paired report, with its classes (raw midpoints and counts) where the page
// shows the histograms.
nlohmann::json GroupObject(std::string_view name, const PairedGroup& group, const Histogram* h) {
  nlohmann::json object = nlohmann::json::object();
  object["group"] = std::string(name);
  // The value is converted as it stands; unlike the variable names it does not pass through Text,
  // so blanks inside it are kept.
  object["value"] = Cp437TextToUtf8(group.value);
  object["n"] = group.n;
  object["left_out"] = group.leftOut;
  PutStretchFigures(object, group.statistics);
  // A null histogram blanks the classes alone: the counts and statistics of the group are already
  // in the object.
  if (h == nullptr) {
    object["classes"] = nullptr;
    object["classes_blank"] = std::string(kNoHistogram);
    return object;
  }
  nlohmann::json classes = nlohmann::json::array();
  for (int i = 1; i <= kHistogramClasses; ++i) {
    nlohmann::json c = nlohmann::json::object();
    PutFigure(c, "raw_midpoint", h->rawMidpoints[i], kBeyondDoubleRange);
    c["count"] = h->counts[i];
    classes.push_back(c);
  }
  object["classes"] = classes;
  return object;
}

}  // namespace

nlohmann::json SingleFiguresJson(const SingleFigures& f, const std::vector<std::string>& notes) {
  nlohmann::json object = FiguresObject("single");
  object["variable"] = Text(f.variableName);
  object["n"] = f.n;
  PutLeftOut(object, f.leftOut.byName, f.leftOut.rowsBelowBlank);
  PutStretchFigures(object, f.statistics);
  PutFigure(object, "variance", f.variance, kBeyondDoubleRange);
  PutFigure(object, "sum", f.sum, kBeyondDoubleRange);
  if (f.histogram) {
    // A z midpoint divides by the standard deviation, so a deviation of 0 is named as the cause
    // before the range is.
    const bool noSpread = f.summary.standardDeviation == 0;
    object["classes"] = SingleClasses(*f.histogram, noSpread ? kNoSpread : kBeyondDoubleRange);
  } else {
    object["classes"] = nullptr;
    object["classes_blank"] = std::string(kNoHistogram);
  }
  object["notes"] = Notes(notes);
  return object;
}

nlohmann::json PairedFiguresJson(const PairedFigures& f, const std::vector<std::string>& notes) {
  const PooledTTestResult& test = f.test;
  // The pooled test has n of x plus n of y minus 2 degrees of freedom. Groups of 1 and 1 leave 0,
  // so df is empty and that is the reason given; groups of 2 and 1 leave 1, and a blank t then
  // comes from lack of spread.
  const std::string_view tBlank = test.df ? kNoPooledSpread : kNoDf;
  nlohmann::json object = FiguresObject("paired");
  object["dependent"] = Text(f.dependentName);
  object["independent"] = Text(f.independentName);
  PutLeftOut(object, f.leftOut.byName, f.leftOut.rowsBelowBlank);
  PutFigure(object, "t_ratio", test.t, tBlank);
  if (test.df) {
    object["df"] = *test.df;
  } else {
    object["df"] = nullptr;
    object["df_blank"] = std::string(kNoDf);
  }
  object["p_two_tail_text"] = Cp437TextToUtf8(test.twoTailText);
  object["p_one_tail_text"] = Cp437TextToUtf8(test.oneTailText);
  // The numeric p values share the reason of t, because they are derived from it.
  PutFigure(object, "p_two_tail", test.twoTailP, tBlank);
  PutFigure(object, "p_one_tail", test.oneTailP, tBlank);

  // The pointer looks into f, which outlives this call, and one test decides for both groups, so x
  // and y have their classes together or not at all.
  const PairedHistogram* h = f.histogram ? &*f.histogram : nullptr;
  object["groups"] = nlohmann::json::array(
      {GroupObject("x", f.x, h ? &h->x : nullptr), GroupObject("y", f.y, h ? &h->y : nullptr)});
  if (f.histogram) {
    nlohmann::json lines = nlohmann::json::array();
    for (int i = 1; i <= kHistogramClasses; ++i)
      lines.push_back(f.histogram->mergedLines[i]);
    object["merged_lines"] = lines;
  } else {
    object["merged_lines"] = nullptr;
    object["merged_lines_blank"] = std::string(kNoHistogram);
  }
  object["notes"] = Notes(notes);
  return object;
}

}  // namespace tabulor
