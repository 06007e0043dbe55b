/*
 * Runs the detail report of one pair on the screen. CorrelationDetail takes the figures once,
 * keeps a copy in the session's correlation state, shows the page and then stays in its menu until
 * Escape or "Menu". Predict hands the same figures and the same page to PredictionLoop, which
 * rebuilds the page for each X, so a later Print puts out the prediction last shown.
 */
#include <optional>
#include <string>

#include "correlation/correlation_detail.hpp"
#include "correlation/correlation_detail_page.hpp"
#include "correlation/correlation_method.hpp"
#include "correlation/correlation_reasons.hpp"
#include "correlation/correlation_reports.hpp"
#include "shell/busy_box.hpp"
#include "shell/help_line.hpp"
#include "shell/input_field.hpp"
#include "shell/menu_bar.hpp"
#include "shell/messages.hpp"
#include "shell/print_screen.hpp"
#include "shell/screen_routines.hpp"
#include "shell/show_page.hpp"
#include "text/number_text.hpp"
#include "text/text_functions.hpp"

namespace tabulor {

namespace {

// Row 3 always says what the page shown leaves blank, and nothing when it leaves nothing.
void ShowNote(Session& session, const Page& page) {
  ShowTextLine(session, 3, 1, page.notes.empty() ? std::string() : page.notes.front());
}

// Each X typed replaces the prediction on rows 17 to 23, and page with it.
void PredictionLoop(Session& session, const CorrelationDetailFigures& figures, Page& page) {
  // PredictY multiplies by Slope and adds Intercept without looking at lineShown, so the test has
  // to come before the first X is asked for.
  if (!figures.detail.lineShown) {
    ShowErrorNotice(session, kNoLineToPredictReason);
    return;
  }
  for (;;) {
    ShowHelpLine(session, HelpContext::StepBack);
    FieldAnswer field = InputField(session, 2, 30, RemoveBlanks(figures.xName) + ":", 10, "",
                                   FieldType::Numeric, {.help = HelpTopic::PredictX});
    if (field.keyName == Key::Escape) return;
    // The whole page is rebuilt, so that its notes also cover predicted figures too wide for their
    // place. The rows above the prediction come from the same figures and need no repainting.
    page = CorrelationDetailPage(figures, PredictY(figures.detail, TextToNumber(field.result)));
    for (int row = kPredictionFirstRow; row <= Page::kLastRow; ++row)
      session.PrintAt(row, 1, page.Row(row));
    ShowNote(session, page);
  }
}

}  // namespace

void CorrelationDetail(Session& session, const DataSet& data, const StatTables& tables,
                       CorrelationState& state, std::int16_t x, std::int16_t y,
                       std::string_view method) {
  // Cleared before the first refusal can return, so the state does not keep the figures and plot
  // of an earlier pair.
  state.detail = CorrelationDetailResults{};
  state.plot = ScatterPlot{};
  if (const std::string refusal = CorrelationRefusal(data); !refusal.empty()) {
    ShowErrorNotice(session, refusal);
    return;
  }

  BusyBox busy(session);
  // Only this call reads the pair itself, so it can still refuse after the check above has passed.
  const CorrelationDetailFigures figures =
      CorrelationDetailFiguresOf(data, tables, x, y, IsPearson(method));
  if (!figures.refusal.empty()) {
    busy.Remove();
    ShowErrorNotice(session, figures.refusal);
    return;
  }
  state.detail = figures.detail;
  state.plot = figures.plot;
  Page page = CorrelationDetailPage(figures, std::nullopt);
  ShowPage(session, page);

  for (;;) {
    ShowNote(session, page);
    ClearLine(session, 2);
    MenuAnswer answer = MenuBar(session, 2, 1, "Menu Predict Print", state.DetailMenuIndex,
                                HelpTopic::CorrelationDetailReport);
    if (answer.keyName == Key::Escape) return;
    // Any other key just goes round again, which writes row 3 anew and clears row 2 for the menu.
    if (answer.keyName != Key::Return) continue;
    if (answer.choice == "Menu") return;
    if (answer.choice == "Print") {
      PrintPage(session, page);
    } else if (answer.choice == "Predict") {
      PredictionLoop(session, figures, page);
    }
  }
}

}  // namespace tabulor
