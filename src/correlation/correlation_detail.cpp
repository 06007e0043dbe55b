#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "correlation/correlation_detail.hpp"
#include "correlation/correlation_method.hpp"
#include "correlation/correlation_reports.hpp"
#include "text/figure_text.hpp"
#include "correlation/scatter_plot.hpp"
#include "dataset/empty_data_set.hpp"
#include "records/variable_values.hpp"
#include "shell/help_line.hpp"
#include "shell/input_field.hpp"
#include "shell/menu_bar.hpp"
#include "shell/messages.hpp"
#include "shell/print_screen.hpp"
#include "shell/screen_routines.hpp"
#include "stats/pair_statistics.hpp"
#include "tables/t_probability.hpp"
#include "text/number_picture.hpp"
#include "text/number_text.hpp"
#include "text/text_functions.hpp"

namespace tabulor {

namespace {

constexpr std::string_view kValuePicture = "##########.######-";
constexpr std::string_view kDfPicture = "       ###";
constexpr std::string_view kBoundPicture = "##########.####-";
// A perfect fit has an infinite t ratio, whose probability is 0.
constexpr std::string_view kPerfectFitText = "p = 0 (|r| = 1)";

std::string NameOf(const DataSet& data, std::int16_t v) {
  return RemoveBlanks(data.VarName[static_cast<std::size_t>(v)]);
}

std::string DetailNote(const DataSet& data, const CorrelationDetailResults& d, std::int16_t x,
                       std::int16_t y) {
  if (!d.rShown) {
    if (d.MinX == d.MaxX) return NameOf(data, x) + " has the same value in every record: no r.";
    if (d.MinY == d.MaxY) return NameOf(data, y) + " has the same value in every record: no r.";
    return "The sums of the values cannot be formed: no r.";
  }
  if (!d.dfAboveZero) return "Two records leave no degrees of freedom: no t test.";
  if (!d.tShown) return "r is exactly 1 or -1: the t ratio is infinite.";
  if (!d.lineShown) return "The regression line is too steep to show.";
  return "";
}

// Row 3 of the report: its note, and the word on figures left blank for their width.
std::string ScreenNote(const std::string& note, bool tooWide) {
  if (!tooWide) return note;
  return note.empty() ? std::string(kTooWideNote) : note + " " + std::string(kTooWideNote);
}

}  // namespace

void ComputeCorrelationDetail(const DataSet& data, StatTables& tables, CorrelationState& state,
                              std::int16_t x, std::int16_t y, bool pearson) {
  CorrelationDetailResults& d = state.detail;
  d = CorrelationDetailResults{};
  const std::int16_t n = data.RecordCount;

  // Means, deviations, sums, r and the line, as the lists compute them.
  const std::vector<double> xValues = ValuesOf(data, x);
  const std::vector<double> yValues = ValuesOf(data, y);
  PairStatistics pair = StatisticsOfPair(xValues, yValues, pearson);
  d.MeanX = pair.MeanX;
  d.MeanY = pair.MeanY;
  d.SdX = pair.SdX;
  d.SdY = pair.SdY;
  d.Sxy = pair.Sxy;
  d.D2 = pair.D2;
  d.Sxx = pair.Sxx;
  d.Syy = pair.Syy;
  d.r = pair.r;
  d.rShown = pair.rShown;

  double unexplained = std::fabs(1 - d.r * d.r);
  if (d.rShown) d.StdErr = d.SdY * std::sqrt(unexplained);
  d.Df = static_cast<std::int16_t>(n - 2);
  d.dfAboveZero = d.Df > 0;
  if (d.rShown && d.dfAboveZero && unexplained != 0) {
    double rootDf = std::sqrt(static_cast<float>(n - 2));
    d.TRatio = d.r * rootDf / std::sqrt(unexplained);
    d.tShown = std::isfinite(d.TRatio);
  }

  d.Slope = pair.Slope;
  d.Intercept = pair.Intercept;
  d.lineShown = pair.lineShown;

  if (d.tShown) {
    TProbabilityTexts texts = LookUpTProbability(tables, d.Df, d.TRatio);
    d.OneTailText = texts.oneTail;
    d.TwoTailText = texts.twoTail;
  } else if (d.rShown && d.dfAboveZero) {
    d.OneTailText = d.TwoTailText = std::string(kPerfectFitText);
  }

  d.MinX = pair.MinX;
  d.MaxX = pair.MaxX;
  d.MinY = pair.MinY;
  d.MaxY = pair.MaxY;
  BuildScatterPlot(state.plot, xValues, yValues, d.MinX, d.MaxX, d.MinY, d.MaxY);

  d.note = DetailNote(data, d, x, y);
}

Prediction PredictY(const CorrelationDetailResults& detail, double xPrime) {
  Prediction p;
  p.xPrime = xPrime;
  p.yPrime = detail.Slope * xPrime + detail.Intercept;
  for (std::size_t k = 1; k <= 4; ++k) {
    const auto factor = static_cast<double>(kConfidenceFactors[k]);
    p.bands[k] = IntervalBounds(factor, detail.StdErr, p.yPrime);
    const double far = std::max(std::fabs(p.bands[k].lower), std::fabs(p.bands[k].upper));
    // The range shows 4 decimals; the difference of the bounds is good to 2 of their units in
    // the last place.
    const double unit = std::nextafter(far, std::numeric_limits<double>::infinity()) - far;
    p.range[k] = unit <= 1e-6 ? p.bands[k].upper - p.bands[k].lower : 2 * (factor * detail.StdErr);
  }
  return p;
}

namespace {

// Each figure has the columns up to the next item on its row; one that would need more is left
// blank. Returns whether any was.
bool ShowDetailReport(Session& session, const DataSet& data, const CorrelationState& state,
                      std::int16_t x, std::int16_t y, bool pearson) {
  const CorrelationDetailResults& d = state.detail;
  ClearLines(session, 2, 23);
  session.PrintAt(4, pearson ? 11 : 8, CorrelationTitle(pearson));
  session.PrintAt(6, 1,
                  "Independent(X): " + data.VarName[static_cast<std::size_t>(x)] +
                      "    Dependent(Y): " + data.VarName[static_cast<std::size_t>(y)]);

  static constexpr std::string_view kLabels[] = {
      "         r:", "   rSquare:", "    StdErr:", "      d.f.:",
      "   t Ratio:", "         p:", "     Slope:", " Y Intrsct:"};
  for (int k = 0; k < 8; ++k)
    session.PrintAt(8 + k, 1, kLabels[k]);

  bool tooWide = false;
  auto figure = [&](std::string_view picture, double value, bool shown, std::size_t room) {
    return FigureTextWithin(picture, value, shown, room, tooWide);
  };
  session.PrintAt(8, 12, figure(kValuePicture, d.r, d.rShown, 21));
  session.PrintAt(9, 12, figure(kValuePicture, d.r * d.r, d.rShown, 38));
  session.PrintAt(10, 12, figure(kValuePicture, d.StdErr, d.rShown, 38));
  session.PrintAt(11, 12, figure(kDfPicture, d.Df, true, 36));
  session.PrintAt(12, 12, figure(kValuePicture, d.TRatio, d.tShown, 38));
  session.PrintAt(13, 13, d.TwoTailText);
  session.PrintAt(14, 12, figure(kValuePicture, d.Slope, d.lineShown, 21));
  session.PrintAt(15, 12, figure(kValuePicture, d.Intercept, d.lineShown, 28));
  session.PrintAt(8, 33, figure(kBoundPicture, d.MaxY, true, 17));
  session.PrintAt(14, 33, figure(kBoundPicture, d.MinY, true, 17));

  const auto& lines = state.plot.PlotLines;
  const std::string bar = std::string(1, cp437::kVertical) + " ";
  session.PrintAt(8, 50, std::string(1, cp437::kTopRight) + " " + lines[6]);
  session.PrintAt(9, 50, bar + lines[5]);
  session.PrintAt(10, 50, bar + lines[4]);
  session.PrintAt(11, 48, "Y " + bar + lines[3]);
  session.PrintAt(12, 50, bar + lines[2]);
  session.PrintAt(13, 50, bar + lines[1]);
  session.PrintAt(14, 50, cp437::kCross + HorizontalLine(17) + cp437::kTopRight);
  session.PrintAt(15, 50, "          X");
  // MinX may cover the blanks before the axis letter X in column 60, not the letter.
  session.PrintAt(15, 40, figure(kBoundPicture, d.MinX, true, 20));
  session.PrintAt(15, 63, figure(kBoundPicture, d.MaxX, true, 18));
  return tooWide;
}

void PredictionLoop(Session& session, const DataSet& data, const CorrelationDetailResults& d,
                    std::int16_t x, bool reportTooWide) {
  if (!d.lineShown) {
    ShowErrorNotice(session, "Without a regression line Y cannot be predicted.");
    return;
  }
  bool noteChanged = false;
  for (;;) {
    ShowHelpLine(session, HelpContext::StepBack);
    FieldAnswer field =
        InputField(session, 2, 30, NameOf(data, x) + ":", 10, "", FieldType::Numeric);
    if (field.keyName == Key::Escape) return;

    Prediction p = PredictY(d, TextToNumber(field.result));
    // Blank first, so that a wider figure of an earlier prediction leaves nothing behind.
    ClearLines(session, 17, 23);
    session.PrintAt(19, 1, "         Lowest_________  Highest________  Range__________");
    static constexpr std::string_view kBandLabels[] = {
        "", "Conf99%:", "Conf95%:", "Conf90%:", "Conf80%:"};
    for (int k = 1; k <= 4; ++k)
      session.PrintAt(19 + k, 1, kBandLabels[k]);
    bool tooWide = false;
    auto figure = [&](double value, std::size_t room) {
      return FigureTextWithin(kBoundPicture, value, true, room, tooWide);
    };
    session.PrintAt(17, 1, "Predictor(X):");
    session.PrintAt(17, 15, figure(p.xPrime, 16));
    session.PrintAt(17, 31, "   Y Prime:");
    session.PrintAt(17, 43, figure(p.yPrime, 38));
    for (std::size_t k = 1; k <= 4; ++k) {
      const Bounds& band = p.bands[k];
      int row = 19 + static_cast<int>(k);
      session.PrintAt(row, 10, figure(band.lower, 17));
      session.PrintAt(row, 27, figure(band.upper, 17));
      session.PrintAt(row, 44, figure(p.range[k], 37));
    }
    // Row 3 keeps the report's note, and says so while this prediction has a blank figure.
    if (tooWide || noteChanged) {
      const std::string note = ScreenNote(d.note, reportTooWide || tooWide);
      ClearLine(session, 3);
      if (!note.empty()) ShowTextLine(session, 3, 1, note);
      noteChanged = tooWide;
    }
  }
}

}  // namespace

void CorrelationDetail(Session& session, const DataSet& data, StatTables& tables,
                       CorrelationState& state, std::int16_t x, std::int16_t y,
                       std::string_view method) {
  session.ErrorFlag = false;
  state.detail = CorrelationDetailResults{};
  state.plot = ScatterPlot{};
  if (RefuseEmptyDataSet(session, data)) return;
  if (data.RecordCount < 2) {
    ShowErrorNotice(session, "A correlation needs at least two records.");
    return;
  }
  const bool pearson = IsPearson(method);

  OneMomentPlease(session);
  ComputeCorrelationDetail(data, tables, state, x, y, pearson);
  const bool tooWide = ShowDetailReport(session, data, state, x, y, pearson);
  const std::string note = ScreenNote(state.detail.note, tooWide);

  for (;;) {
    if (!note.empty()) ShowTextLine(session, 3, 1, note);
    ClearLine(session, 2);
    MenuAnswer answer = MenuBar(session, 2, 1, "Menu Predict Print", state.DetailMenuIndex);
    if (answer.keyName == Key::Escape) return;
    if (answer.keyName != Key::Return) continue;
    if (answer.choice == "Menu") return;
    if (answer.choice == "Print") {
      PrintScreen(session, 4, 23);
    } else if (answer.choice == "Predict") {
      PredictionLoop(session, data, state.detail, x, tooWide);
    }
  }
}

}  // namespace tabulor
