/*
 * Runs the Analyze command as nested menu loops that share one AnalysisWork of references to the
 * session, the data set, the tables and the remembered menu items. AnalysisMenu shows the top bar
 * and either hands over to DistributionMenu or CorrelationMenu or asks for two variables itself.
 * The variable prompts turn names into variable numbers, which the chosen analysis receives. An
 * analysis draws over the screen, so the grid is drawn again before the next menu, while leaving a
 * prompt with Escape skips both the analysis and the redraw.
 */
#include "analysis/analysis_menu.hpp"

#include "anova/analysis_of_variance.hpp"
#include "correlation/correlation_reports.hpp"
#include "crosstab/crosstab_reports.hpp"
#include "dataset/grid.hpp"
#include "distribution/distribution_reports.hpp"
#include "records/field_access.hpp"
#include "shell/help_line.hpp"
#include "shell/input_field.hpp"
#include "shell/menu_bar.hpp"
#include "shell/messages.hpp"
#include "shell/screen_routines.hpp"
#include "text/text_functions.hpp"

namespace tabulor {

namespace {

// Asks for two variables on row 2; Escape at the second asks for the first again. Returns false
// when the first prompt was left with Escape.
bool PromptForTwoVariables(const AnalysisWork& work, std::string_view firstPrompt, int secondCol,
                           std::string_view secondPrompt, std::int16_t& first,
                           std::int16_t& second) {
  // Both numbers are usable only after true: a pass that ended with Escape at the second prompt
  // may already have set first, even if the next pass then returns false.
  for (;;) {
    ShowHelpLine(work.session, HelpContext::StepBack);
    // Each pass starts on an empty row, or the second prompt would still stand beside the first
    // when it is asked again.
    ClearLine(work.session, 2);
    if (PromptForVariable(work.session, work.data, 2, 1, firstPrompt, first) == Key::Escape) {
      return false;
    }
    if (PromptForVariable(work.session, work.data, 2, secondCol, secondPrompt, second) !=
        Key::Escape) {
      return true;
    }
  }
}

// The key that ended the field is dropped, so Escape counts as an answer with whatever text the
// field returned. The answer is put in capitals: "ctl" becomes "CTL".
std::string GroupValue(Session& session, int col, std::string_view prompt) {
  FieldAnswer answer = InputField(session, 2, col, prompt, 10, "", FieldType::String);
  return UpperCase(RemoveBlanks(answer.result));
}

// An empty group value finds the records whose field of g is blank; where there are none, the
// refusal says that nothing was typed, rather than that no record has the value "".
std::string EmptyGroupRefusal(const DataSet& data, std::int16_t g, std::string_view x,
                              std::string_view y) {
  if (data.RecordCount == 0) return "";  // the analysis refuses that on its own
  // One blank field of g is enough to make an empty answer a real group, so the search stops there
  // without a refusal.
  for (std::int16_t r = 1; r <= data.RecordCount; ++r) {
    if (RemoveBlanks(FieldText(data, g, r)).empty()) return "";
  }
  const std::string name = RemoveBlanks(data.VarName[g]);
  // With both answers empty the notice names Group(x), the first one asked.
  if (x.empty()) return "No records for " + name + ": nothing typed for Group(x).";
  if (y.empty()) return "No records for " + name + ": nothing typed for Group(y).";
  return "";
}

// Escape at the menu or at a variable prompt returns to the Analyze bar; after a report or a
// refusal the loop shows this menu again.
void DistributionMenu(const AnalysisWork& work) {
  Session& session = work.session;
  for (;;) {
    ClearLine(session, 2);
    MenuAnswer answer =
        PromptMenu(session, 2, 1, "Distribution:", "Single Paired", work.menus.DistributionIndex);
    if (answer.keyName == Key::Escape) return;
    // Other keys choose nothing, so the menu is simply asked again.
    if (answer.keyName != Key::Return) continue;
    if (answer.choice == "Single") {
      ShowHelpLine(session, HelpContext::StepBack);
      ClearLine(session, 2);
      std::int16_t v = 0;
      if (PromptForVariable(session, work.data, 2, 1, "Variable:", v) == Key::Escape) return;
      SingleDistribution(session, work.data, v);
    } else if (answer.choice == "Paired") {
      std::int16_t g = 0;
      std::int16_t v = 0;
      if (!PromptForTwoVariables(work, "Independent Variable:", 38, "Dependent Variable:", g, v)) {
        return;
      }
      ClearLine(session, 2);
      // The group prompts have no way back: whatever key ends them, the analysis follows.
      std::string x = GroupValue(
          session, 1, "For Independent (" + RemoveBlanks(work.data.VarName[g]) + ") Group(x):");
      std::string y = GroupValue(session, 50, "Group(y):");
      // A refusal takes the place of the analysis but not of the redraw below, which follows both.
      if (const std::string refusal = EmptyGroupRefusal(work.data, g, x, y); !refusal.empty()) {
        ShowErrorNotice(session, refusal);
      } else {
        PairedDistribution(session, work.data, work.tables, g, v, x, y);
      }
    }
    DrawGrid(session, work.data, work.editor);
  }
}

// The outer loop asks for the coefficient, the inner one for the display. Escape at the display
// menu or at a variable prompt goes back to the coefficient, and Escape there leaves.
void CorrelationMenu(const AnalysisWork& work) {
  Session& session = work.session;
  for (;;) {
    ShowHelpLine(session, HelpContext::StepBack);
    ClearLine(session, 2);
    MenuAnswer coefficient =
        PromptMenu(session, 2, 1, "Coefficient:", "Pearson Spearman", work.menus.CoefficientIndex);
    if (coefficient.keyName == Key::Escape) return;
    if (coefficient.keyName != Key::Return) continue;
    std::string method = coefficient.choice;

    // Tells the two ways out of the inner loop apart: a break leaves it false, so the grid is not
    // redrawn, and a finished choice sets it true.
    bool ran = false;
    while (!ran) {
      MenuAnswer display = PromptMenu(session, 2, 35, "Display:", "Detail OneToAll AllToAll",
                                      work.menus.DisplayIndex);
      if (display.keyName == Key::Escape) break;
      if (display.keyName != Key::Return) continue;
      std::int16_t x = 0;
      std::int16_t y = 0;
      if (display.choice == "Detail") {
        if (!PromptForTwoVariables(work, "Independent Variable(x):", 38,
                                   "Dependent Variable(y):", x, y)) {
          // This leaves the inner loop, so the user returns to the Coefficient menu and not to
          // Display.
          break;
        }
        CorrelationDetail(session, work.data, work.tables, work.correlation, x, y, method);
        ShowHelpLine(session, HelpContext::StepBack);
      } else if (display.choice == "OneToAll") {
        ShowHelpLine(session, HelpContext::StepBack);
        ClearLine(session, 2);
        if (PromptForVariable(session, work.data, 2, 1, "Independent Variable(x):", x) ==
            Key::Escape) {
          break;
        }
        CorrelationOneToAll(session, work.data, work.correlation, x, method);
        ClearLine(session, 2);
        ShowHelpLine(session, HelpContext::Grid);
      } else if (display.choice == "AllToAll") {
        ShowHelpLine(session, HelpContext::ReportMenu);
        CorrelationAllToAll(session, work.data, work.correlation, method);
        ShowHelpLine(session, HelpContext::ReportMenu);
      }
      // Ends the inner loop after one report; another display needs the coefficient chosen again.
      ran = true;
    }
    if (ran) {
      DrawGrid(session, work.data, work.editor);
      // A report's note on row 3 belongs to that report, not to the Coefficient menu.
      ClearLine(session, 3);
    }
  }
}

}  // namespace

void AnalysisMenu(const AnalysisWork& work) {
  Session& session = work.session;
  for (;;) {
    // Runs on every pass, also after a continue, so a cross tabulation never starts with the
    // labels of the one before, and the work is empty when Escape leaves the command. Reports that
    // follow one another inside CorrelationMenu are not separated by it.
    ClearAnalysisWork(work.crosstab, work.correlation);
    MenuAnswer answer = MenuBar(session, 2, 1, "Distribution ANOVA Correlation/Regression Crosstab",
                                work.menus.AnalysisIndex);
    if (answer.keyName == Key::Escape) return;
    ShowHelpLine(session, HelpContext::StepBack);
    // Keys other than Return and Escape fall through to the clearing of row 3, and the bar is
    // shown again.
    if (answer.keyName == Key::Return) {
      if (answer.choice == "Distribution") {
        DistributionMenu(work);
        // The submenu redraws the grid itself where needed, so the steps at the end of this loop
        // are skipped.
        continue;
      }
      if (answer.choice == "ANOVA") {
        std::int16_t g = 0;
        std::int16_t v = 0;
        if (!PromptForTwoVariables(work, "Independent Variable:", 38, "Dependent Variable:", g,
                                   v)) {
          continue;
        }
        AnalysisOfVariance(session, work.data, work.tables, work.anova, g, v);
        DrawGrid(session, work.data, work.editor);
      } else if (answer.choice == "Correlation/Regression") {
        CorrelationMenu(work);
        continue;
      } else if (answer.choice == "Crosstab") {
        std::int16_t x = 0;
        std::int16_t y = 0;
        if (!PromptForTwoVariables(work, "Variable X:", 32, "Variable Y:", x, y)) continue;
        CrossTabulation(session, work.data, work.tables, work.crosstab, x, y);
        DrawGrid(session, work.data, work.editor);
      }
    }
    ClearLine(session, 3);
  }
}

}  // namespace tabulor
