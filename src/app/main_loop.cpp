/*
 * Runs the main menu of the interactive program until the user quits. Each pass clears the message
 * lines, shows a waiting notice, takes a choice and hands it to its command, which works on the
 * data set and editor state kept in the Program and then comes back here.
 */
#include "analysis/analysis_menu.hpp"
#include "app/start_up.hpp"
#include "dataset/data_set_commands.hpp"
#include "dataset/unsaved_rows.hpp"
#include "shell/menu_bar.hpp"
#include "shell/messages.hpp"
#include "shell/screen_routines.hpp"

namespace tabulor {

void MainLoop(Program& program) {
  Session& session = program.session;
  for (;;) {
    ClearLine(session, 2);
    ClearLine(session, 3);
    if (!program.pendingNotice.empty()) {
      ShowMessage(session, 3, 1, program.pendingNotice);
      // Emptied once shown, so the notice appears in one pass only.
      program.pendingNotice.clear();
    }
    MenuAnswer answer;
    do {
      // These words are compared with the branches below, so both must change together: a word
      // without a branch would just bring the menu back.
      answer = MenuBar(session, 1, 1, "Define Edit Save Load Sort Analyze Print Quit",
                       program.MainMenuIndex);
    } while (answer.keyName != Key::Return);

    const std::string& choice = answer.choice;
    if (choice == "Define") {
      DefineVariables(session, program.data, program.editor, program.define);
    } else if (choice == "Edit") {
      EditData(session, program.data, program.editor);
    } else if (choice == "Save") {
      SaveDataSet(session, program.data, program.editor);
    } else if (choice == "Load") {
      LoadDataSet(session, program.data, program.editor);
    } else if (choice == "Sort") {
      SortDataSet(session, program.data, program.editor);
    } else if (choice == "Analyze") {
      AnalysisMenu({program.session, program.data, program.tables, program.analysis, program.anova,
                    program.correlation, program.crosstab, program.editor});
    } else if (choice == "Print") {
      PrintDataSet(session, program.data);
    } else if (choice == "Quit") {
      // Rows below a blank row are dropped by Quit; the user may go back and keep them.
      if (!ConfirmRowsBelowBlank(session, program.data, "Quit")) continue;
      // Reached only once the rows below a blank row are settled; a refusal there returns to the
      // menu before saving is asked about.
      AskSaveChanges(session, program.data, program.editor);
      return;
    }
  }
}

}  // namespace tabulor
