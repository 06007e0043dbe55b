/*
 * Runs the dialogue that creates, extends and cuts down the list of variables. An empty data set
 * goes straight to DefinitionLoop at variable 1; otherwise CreateOrModify and ChangeMenu lead to
 * that loop or to DeletionDialogue. DefinitionLoop is a state machine over Step: it writes width,
 * start, name and type into slot i as they are answered, but VariableCount takes the variable in
 * only at kCommit. Questions stand on row 2 of the screen and messages on row 3.
 */
#include <algorithm>
#include <cmath>

#include "dataset/data_set_commands.hpp"
#include "dataset/grid.hpp"
#include "records/field_access.hpp"
#include "records/variable_deletion.hpp"
#include "shell/help_line.hpp"
#include "shell/input_field.hpp"
#include "shell/menu_bar.hpp"
#include "shell/messages.hpp"
#include "shell/screen_routines.hpp"
#include "text/number_text.hpp"
#include "text/text_functions.hpp"

namespace tabulor {

namespace {

// The steps for one variable in their usual order; kCommit asks nothing. A break that leaves step
// unchanged asks the same question again.
enum class Step { kWidth, kName, kType, kCommit, kAnother };

// Defines variables first, first + 1, ... until the user stops; Define is left afterwards.
void DefinitionLoop(Session& session, DataSet& data, std::int16_t first) {
  ShowHelpLine(session, HelpContext::StepBack);
  std::int16_t i = first;
  Step step = Step::kWidth;
  // Answering Y after variable kMaxVariables raises i past the limit and ends the loop; Add with a
  // full list does not enter it at all.
  while (i <= kMaxVariables) {
    switch (step) {
      case Step::kWidth: {
        ClearLine(session, 2);
        const FieldAnswer answer = InputField(
            session, 2, 1, "Variable " + NumberToText(static_cast<int>(i)) + " width (1-10):", 2,
            "8", FieldType::Numeric);
        if (answer.keyName == Key::Escape) {
          // Variable 1 has no earlier question, so Escape quits. Later, i steps back to the last
          // committed variable and kAnother asks whether to go on; Y then returns to the same
          // width question.
          if (i == 1) return;
          --i;
          // A refusal of this width must not stand under the question that follows.
          ClearLine(session, 3);
          ClearLine(session, 2);
          step = Step::kAnother;
          break;
        }
        // Range first, so that no typed number reaches the 16-bit width unchecked.
        const double width = std::round(TextToNumber(answer.result));
        // Rounding has come first, so 10.4 is accepted as 10 and 10.5 is refused as 11. The
        // negated test also refuses NaN.
        if (!(width >= 1 && width <= 10)) {
          ShowMessage(session, 3, 11, "Variables can range from 1 to 10 characters wide.");
          break;
        }
        data.VarWidth[i] = static_cast<std::int16_t>(width);
        // One blank column parts neighbours: after a variable at 1 of width 8 the next starts at
        // 10. For variable 1 this reads slot 0.
        const auto start =
            static_cast<std::int16_t>(data.VarStart[i - 1] + data.VarWidth[i - 1] + 1);
        if (start + data.VarWidth[i] > RecordWidth) {
          // Without the max, a start that already lies past the record would put a negative number
          // into the message.
          const int room = std::max(0, RecordWidth - start);
          ShowMessage(session, 3, 10, "Only room for" + NumberToText(room) + " more character(s)");
          break;
        }
        data.VarStart[i] = start;
        ClearLine(session, 3);
        step = Step::kName;
        break;
      }
      case Step::kName: {
        const FieldAnswer answer =
            InputField(session, 2, 35, "Variable name:", data.VarWidth[i], "", FieldType::String);
        if (answer.keyName == Key::Escape) {
          ClearLineFrom(session, 2, 35);
          ClearLine(session, 3);
          step = Step::kWidth;
          break;
        }
        std::string name = answer.result;
        CentreName(data.VarWidth[i], name);
        data.VarName[i] = name;
        // The field is as wide as the variable: letters typed beyond it were refused, and the
        // name the analyses will know is the shorter one.
        if (answer.overflowed) {
          ShowTextLine(session, 3, 1,
                       "Name cut to its width of" +
                           NumberToText(static_cast<int>(data.VarWidth[i])) + ": " +
                           RemoveBlanks(name) + ".  Esc twice goes back to the width.");
        }
        step = Step::kType;
        break;
      }
      case Step::kType: {
        const FieldAnswer answer =
            InputField(session, 2, 62, "Text/Numeric:", 1, "N", FieldType::String);
        if (answer.keyName == Key::Escape) {
          ClearLineFrom(session, 2, 62);
          ClearLine(session, 3);
          step = Step::kName;
          break;
        }
        const std::string type = UpperCase(answer.result);
        if (type == "N") {
          data.VarType[i] = "Numeric";
        } else if (type == "T") {
          data.VarType[i] = "String";
        } else {
          ShowMessage(session, 3, 40, "Please use N for Numeric or T for Text.");
          break;
        }
        step = Step::kCommit;
        break;
      }
      case Step::kCommit:
        ClearLine(session, 3);
        // The next start is stored ahead; the width step for variable i + 1 works out the same sum
        // again.
        data.VarStart[i + 1] = static_cast<std::int16_t>(data.VarStart[i] + data.VarWidth[i] + 1);
        PadRight(data.VarWidth[i], data.VarName[i]);
        // DrawGridHeader goes by VariableCount, so the count must rise before the header is drawn
        // or the new name would be left out.
        data.VariableCount = i;
        DrawGridHeader(session, data);
        ClearLine(session, 2);
        data.DataChanged = true;
        step = Step::kAnother;
        break;
      case Step::kAnother: {
        const FieldAnswer answer =
            InputField(session, 2, 1, "Another variable (Y/N)?", 1, "Y", FieldType::String);
        if (answer.keyName == Key::Escape) return;
        const std::string reply = UpperCase(answer.result);
        if (reply != "Y" && reply != "N") {
          ShowMessage(session, 3, 1, "Please enter Y for Yes or N for No.");
          break;
        }
        ClearLine(session, 3);
        if (reply == "N") return;
        ClearLine(session, 2);
        ++i;
        step = Step::kWidth;
        break;
      }
    }
  }
}

void DeletionDialogue(Session& session, DataSet& data, EditorPosition& editor) {
  for (;;) {
    ShowHelpLine(session, HelpContext::StepBack);
    const FieldAnswer answer =
        InputField(session, 2, 40, "Variable to delete:", 10, "", FieldType::String);
    if (answer.keyName == Key::Escape) {
      ClearLine(session, 3);  // a "not found" refusal ends with the question it answered
      return;
    }
    // Variables count from 1, so 0 stands for an unknown name and the question is asked again.
    const std::int16_t v = FindVariable(data, answer.result);
    if (v == 0) {
      ShowMessage(session, 3, 1, "Error -- Variable not found.");
      continue;
    }
    ClearLine(session, 3);
    DeleteVariable(data, v);
    // The editor must stand on a defined variable.
    if (editor.CurrentVariable > data.VariableCount) {
      // With no variable left CurrentVariable becomes 1, and EditData refuses to start until one
      // is defined.
      editor.CurrentVariable = std::max<std::int16_t>(1, data.VariableCount);
    }
    // DrawGridHeader writes only over the columns of defined variables, so the border is rebuilt
    // first; otherwise the deleted name could stay in it.
    BuildGridFrame(data);
    DrawGridHeader(session, data);
    DrawGrid(session, data, editor);
    return;
  }
}

// Returns whether Define is to be left; false steps back to the Create/Modify menu.
bool ChangeMenu(Session& session, DataSet& data, EditorPosition& editor, DefineMenus& menus) {
  for (;;) {
    ClearLineFrom(session, 2, 28);
    const MenuAnswer answer =
        PromptMenu(session, 2, 18, "Change:", "Add Delete", menus.ChangeIndex);
    if (answer.keyName == Key::Escape) {
      ClearLine(session, 2);
      return false;
    }
    if (answer.keyName != Key::Return) continue;
    if (answer.choice == "Add") {
      DefinitionLoop(session, data, static_cast<std::int16_t>(data.VariableCount + 1));
      return true;
    }
    // After a deletion, or Escape from it, the Change menu comes back, whereas Add leaves Define
    // altogether.
    if (answer.choice == "Delete") DeletionDialogue(session, data, editor);
  }
}

void CreateOrModify(Session& session, DataSet& data, EditorPosition& editor, DefineMenus& menus) {
  for (;;) {
    ClearLineFrom(session, 2, 14);
    const MenuAnswer answer = MenuBar(session, 2, 1, "Create Modify", menus.CreateModifyIndex);
    if (answer.keyName == Key::Escape) return;
    if (answer.keyName != Key::Return) continue;
    if (answer.choice == "Create") {
      // The offer to save has to come before NewDataSet, which clears the records and sets
      // VariableCount to 0 for a fresh start at variable 1.
      AskSaveChanges(session, data, editor);
      ClearLine(session, 2);
      NewDataSet(session, data, editor);
      DefinitionLoop(session, data, 1);
      return;
    }
    if (answer.choice == "Modify" && ChangeMenu(session, data, editor, menus)) return;
  }
}

}  // namespace

void DefineVariables(Session& session, DataSet& data, EditorPosition& editor, DefineMenus& menus) {
  if (data.VariableCount == 0) {
    DefinitionLoop(session, data, 1);
  } else {
    CreateOrModify(session, data, editor, menus);
  }
  ClearLine(session, 3);
  ClearLine(session, 2);
}

}  // namespace tabulor
