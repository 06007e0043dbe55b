/*
 * Lays out the detail report as a page of text at fixed rows and columns. CorrelationDetailPage
 * places the figures and the plot first, then the prediction if there is one. Both steps report
 * whether a figure was too wide, and that answer joins the figures' own note in the page's notes.
 * A room given with a figure is the distance from its column to the next item on the row, so
 * moving an item means changing the room of the one to its left.
 */
#include "correlation/correlation_detail_page.hpp"

#include <string>
#include <string_view>

#include "correlation/correlation_method.hpp"
#include "text/figure_text.hpp"
#include "text/glyphs.hpp"
#include "text/text_functions.hpp"

namespace tabulor {

namespace {

// The first two pictures both have ten places before the point, so the degrees of freedom end in
// the units column of the values above and below them.
constexpr std::string_view kValuePicture = "##########.######-";
constexpr std::string_view kDfPicture = "       ###";
constexpr std::string_view kBoundPicture = "##########.####-";

// Row 3 of the report: its note, and the word on figures left blank for their width.
std::string ScreenNote(const std::string& note, bool tooWide) {
  // Both remarks go into one string, the data's reason first, because row 3 shows a single note.
  if (!tooWide) return note;
  return note.empty() ? std::string(kTooWideNote) : note + " " + std::string(kTooWideNote);
}

// Returns whether a figure was too wide for its place.
bool PutFigures(Page& page, const CorrelationDetailFigures& f) {
  const CorrelationDetailResults& d = f.detail;
  page.Put(4, f.pearson ? 11 : 8, CorrelationTitle(f.pearson));
  page.Put(6, 1, "Independent(X): " + f.xName + "    Dependent(Y): " + f.yName);

  static constexpr std::string_view kLabels[] = {
      "         r:", "   rSquare:", "    StdErr:", "      d.f.:",
      "   t Ratio:", "         p:", "     Slope:", " Y Intrsct:"};
  for (int k = 0; k < 8; ++k)
    page.Put(8 + k, 1, kLabels[k]);

  // One flag is shared by all the figures below, so a single one that does not fit is enough for
  // the note.
  bool tooWide = false;
  auto figure = [&](std::string_view picture, double value, bool shown, std::size_t room) {
    return FigureTextWithin(picture, value, shown, room, tooWide);
  };
  // Rooms worked out: on row 8, 12 + 21 = 33, where MaxY starts; on row 9, 12 + 38 = 50, the edge
  // of the plot; on row 11, 12 + 36 = 48, where the axis letter Y stands; on row 15, 12 + 28 = 40,
  // where MinX starts.
  page.Put(8, 12, figure(kValuePicture, d.r, d.rShown, 21));
  page.Put(9, 12, figure(kValuePicture, d.r * d.r, d.rShown, 38));
  page.Put(10, 12, figure(kValuePicture, d.StdErr, d.rShown, 38));
  page.Put(11, 12, figure(kDfPicture, d.Df, true, 36));
  page.Put(12, 12, figure(kValuePicture, d.TRatio, d.tShown, 38));
  page.Put(13, 13, d.TwoTailText);
  page.Put(14, 12, figure(kValuePicture, d.Slope, d.lineShown, 21));
  page.Put(15, 12, figure(kValuePicture, d.Intercept, d.lineShown, 28));
  page.Put(8, 33, figure(kBoundPicture, d.MaxY, true, 17));
  page.Put(14, 33, figure(kBoundPicture, d.MinY, true, 17));

  const auto& lines = f.plot.PlotLines;
  const std::string bar = std::string(1, cp437::kVertical) + " ";
  page.Put(8, 50, std::string(1, cp437::kTopRight) + " " + lines[6]);
  page.Put(9, 50, bar + lines[5]);
  page.Put(10, 50, bar + lines[4]);
  page.Put(11, 48, "Y " + bar + lines[3]);
  page.Put(12, 50, bar + lines[2]);
  page.Put(13, 50, bar + lines[1]);
  page.Put(14, 50, cp437::kCross + HorizontalLine(17) + cp437::kTopRight);
  // Put before MinX: its ten leading blanks cover columns 50 to 59 and would wipe out the end of a
  // figure already standing there.
  page.Put(15, 50, "          X");
  // MinX may cover the blanks before the axis letter X in column 60, not the letter.
  page.Put(15, 40, figure(kBoundPicture, d.MinX, true, 20));
  page.Put(15, 63, figure(kBoundPicture, d.MaxX, true, RoomToPrintedEnd(63)));
  return tooWide;
}

// Returns whether a figure was too wide for its place.
bool PutPrediction(Page& page, const Prediction& p) {
  // The three headings start in columns 10, 27 and 44, the columns in which the bounds and the
  // range are put below.
  page.Put(19, 1, "         Lowest_________  Highest________  Range__________");
  static constexpr std::string_view kBandLabels[] = {
      "", "Conf99%:", "Conf95%:", "Conf90%:", "Conf80%:"};
  for (int k = 1; k <= 4; ++k)
    page.Put(19 + k, 1, kBandLabels[k]);
  bool tooWide = false;
  auto figure = [&](double value, std::size_t room) {
    return FigureTextWithin(kBoundPicture, value, true, room, tooWide);
  };
  page.Put(kPredictionFirstRow, 1, "Predictor(X):");
  page.Put(kPredictionFirstRow, 15, figure(p.xPrime, 16));
  page.Put(kPredictionFirstRow, 31, "   Y Prime:");
  page.Put(kPredictionFirstRow, 43, figure(p.yPrime, RoomToPrintedEnd(43)));
  for (std::size_t k = 1; k <= 4; ++k) {
    const Bounds& band = p.bands[k];
    int row = 19 + static_cast<int>(k);
    page.Put(row, 10, figure(band.lower, 17));
    page.Put(row, 27, figure(band.upper, 17));
    page.Put(row, 44, figure(p.range[k], RoomToPrintedEnd(44)));
  }
  return tooWide;
}

}  // namespace

Page CorrelationDetailPage(const CorrelationDetailFigures& figures,
                           const std::optional<Prediction>& prediction) {
  Page page;
  bool tooWide = PutFigures(page, figures);
  // PutPrediction both writes the rows and gives the answer. It must stay to the right of the test
  // for a prediction, and must not be skipped when tooWide is already true.
  if (prediction && PutPrediction(page, *prediction)) tooWide = true;
  // Notes on records left out come first, the one on blank figures last; a reader that takes only
  // the front note sees them in that order.
  page.notes = figures.leftOut.notes;
  const std::string note = ScreenNote(figures.detail.note, tooWide);
  if (!note.empty()) page.notes.push_back(note);
  return page;
}

}  // namespace tabulor
