/*
 * Computes the figures of the analysis once, then lets a menu switch between two pages made from
 * them until Escape or "Menu" ends it. A refusal ends it before any page is shown.
 */
#include "anova/analysis_of_variance.hpp"

#include "anova/anova_figures.hpp"
#include "anova/anova_page.hpp"
#include "dataset/empty_data_set.hpp"
#include "shell/busy_box.hpp"
#include "shell/menu_bar.hpp"
#include "shell/messages.hpp"
#include "shell/print_screen.hpp"
#include "shell/screen_routines.hpp"
#include "shell/show_page.hpp"

namespace tabulor {

void AnalysisOfVariance(Session& session, const DataSet& data, const StatTables& tables,
                        AnovaState& anova, std::int16_t g, std::int16_t v) {
  if (RefuseEmptyDataSet(session, data)) return;

  BusyBox busy(session);
  const AnalysisOfVarianceFigures figures = AnalysisOfVarianceFiguresOf(data, tables, g, v);
  if (!figures.refusal.empty()) {
    // The box has to go first, as the notice needs the screen.
    busy.Remove();
    ShowErrorNotice(session, figures.refusal);
    if (figures.tooManyGroups) ClearLine(session, 2);
    return;
  }

  // The page shown last is kept, so Print sends the view on the screen: the summary at first, the
  // group detail once that was chosen.
  Page page = AnovaPage(figures, AnovaView::kSummary);
  ShowPage(session, page);
  for (;;) {
    MenuAnswer answer = MenuBar(session, 2, 1, "Menu GroupDetail Summary Print",
                                anova.AnovaMenuIndex, HelpTopic::AnovaReport);
    if (answer.keyName == Key::Escape) return;
    if (answer.keyName != Key::Return) continue;
    if (answer.choice == "Menu") return;
    if (answer.choice == "Print") {
      PrintPage(session, page);
      // The printout clears row 3; the reason for a blank figure stays in view.
      if (!page.notes.empty()) ShowTextLine(session, 3, 1, page.notes.front());
    } else if (answer.choice == "Summary") {
      // Only the page is built again; the figures stay valid because the data set is const here.
      page = AnovaPage(figures, AnovaView::kSummary);
      ShowPage(session, page);
    } else if (answer.choice == "GroupDetail") {
      page = AnovaPage(figures, AnovaView::kGroupDetail);
      ShowPage(session, page);
    }
  }
}

}  // namespace tabulor
