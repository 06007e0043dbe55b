#include <string>

#include "dataset/data_set_commands.hpp"
#include "dataset/grid.hpp"
#include "dataset/unsaved_rows.hpp"
#include "records/csv_lookalike.hpp"
#include "records/data_set_file.hpp"
#include "records/field_access.hpp"
#include "shell/help_line.hpp"
#include "shell/input_field.hpp"
#include "shell/messages.hpp"
#include "shell/screen_layout.hpp"
#include "shell/screen_routines.hpp"
#include "text/number_text.hpp"
#include "text/text_functions.hpp"

namespace tabulor {
namespace {

// The file is opened by the typed name without the blanks that pad it to the field.
std::string FileNameForOpening(const std::string& typed) {
  std::size_t end = typed.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : typed.substr(0, end + 1);
}

// Asks a Y/N question on row 2 until one of the two is typed; true for Y.
bool AskYesNo(Session& session, const std::string& prompt) {
  for (;;) {
    FieldAnswer answer = InputField(session, 2, 1, prompt, 1, "", FieldType::String);
    ClearLine(session, 3);
    std::string reply = UpperCase(answer.result);
    if (reply == "Y" || reply == "N") {
      ClearLine(session, 2);
      return reply == "Y";
    }
    ShowMessage(session, 3, 1, "Please enter Y for Yes or N for No.");
  }
}

// Why Load cannot take the file, in one line: the name as it opens, without the field's
// padding; a missing file keeps the padded name of its long-standing message.
std::string LoadProblemMessage(const std::string& typed, const FileStatus& status) {
  const std::string name = FileNameForOpening(typed);
  switch (status.problem) {
    case FileProblem::kNotFound:
      return "Error -- " + typed + " not found.";
    case FileProblem::kIsDirectory:
      return "Error -- " + name + " is a directory.";
    case FileProblem::kIsPipe:
      return "Error -- " + name + " is a pipe, not a file.";
    case FileProblem::kIsDevice:
      return "Error -- " + name + " is a device, not a file.";
    case FileProblem::kIsSocket:
      return "Error -- " + name + " is a socket, not a file.";
    case FileProblem::kLinkLoop:
      return "Error -- " + name + " is a symbolic link that leads round in a loop.";
    case FileProblem::kTooLarge:
      return "Error -- " + name + " is too large to be a data set file.";
    case FileProblem::kPlantedLink:
      return "Error -- " + name + " is a link another user planted in a shared directory.";
    default:
      return "Error -- " + name + " cannot be read.";
  }
}

// Why Save refused or failed, for the notice that waits for Return. A write that failed on its
// way (a full disk, the file-size limit) keeps the long-standing message.
std::string SaveProblemReason(const std::string& typed, const FileStatus& status) {
  const std::string name = FileNameForOpening(typed);
  switch (status.problem) {
    case FileProblem::kReadOnly:
      return name + " not saved: the file is read-only.";
    case FileProblem::kIsDirectory:
      return name + " not saved: it is a directory.";
    case FileProblem::kIsPipe:
      return name + " not saved: it is a pipe, not a file.";
    case FileProblem::kIsDevice:
      return name + " not saved: it is a device, not a file.";
    case FileProblem::kIsSocket:
      return name + " not saved: it is a socket, not a file.";
    case FileProblem::kLinkLoop:
      return name + " not saved: its symbolic links loop.";
    case FileProblem::kNoTemporary:
      return name + " not saved: its directory is read-only.";
    case FileProblem::kOtherOwner:
      return name + " not saved: it belongs to another user.";
    case FileProblem::kOtherGroup:
      return name + " not saved: its group cannot be kept.";
    case FileProblem::kPlantedLink:
      return name + " not saved: another user planted the link.";
    default:
      return typed + " could not be saved.";
  }
}

// A CSV file given for a data set is pointed to the command that makes one of it; the message
// must fit row 3.
std::string CsvRefusalMessage(const std::string& name) {
  std::string message =
      "Error -- " + name + " is CSV, not a data set: run tabulor import " + name + " NAME";
  if (message.size() > BlankLine.size()) {
    message = "Error -- The file is CSV, not a data set: run tabulor import FILE NAME";
  }
  return message;
}

std::string RefusalMessage(const std::string& name, const DataSetFileCheck& check) {
  std::string where;
  if (check.line > 0) where = "line " + RemoveBlanks(NumberToText(check.line)) + ": ";
  return "Error -- " + name + " is not a data set file (" + where + check.refusal + ").";
}

}  // namespace

bool ConfirmRowsBelowBlank(Session& session, const DataSet& data, std::string_view action) {
  std::int16_t blankRow = BlankRowAboveText(data);
  if (blankRow == 0) return true;
  session.Beep();
  ClearLine(session, 2);
  return AskYesNo(session, "Rows below blank row" + NumberToText(static_cast<int>(blankRow)) +
                               " are not saved.  " + std::string(action) + " anyway? (Y/N):");
}

bool SaveDataSet(Session& session, DataSet& data, const EditorPosition& editor) {
  if (!ConfirmRowsBelowBlank(session, data, "Save")) return false;

  // The answer stands however the field ends: Escape does not cancel.
  FieldAnswer answer = InputField(session, 2, 1, "SAVE: Enter array name:", DataSetNameWidth,
                                  data.DataFileName, FieldType::String);
  data.DataFileName = answer.result;
  OneMomentPlease(session);
  FileStatus status =
      session.files.Replace(FileNameForOpening(data.DataFileName), FormatDataSetFile(data));
  bool written = status.Ok();
  if (written) data.DataChanged = false;
  DrawGrid(session, data, editor);
  ClearLine(session, 2);
  if (!written) {
    // The work must not be taken for saved: DataChanged stays true. The notice waits for a
    // key, since the main menu blanks row 3 as soon as Save returns.
    ShowErrorNotice(session, SaveProblemReason(data.DataFileName, status));
  }
  return written;
}

void LoadDataSet(Session& session, DataSet& data, EditorPosition& editor) {
  // Changes the user chose not to save are still in memory, and not on disk, until a file
  // replaces them: DataChanged stays "Yes" meanwhile, so that a stop signal at the prompt
  // rescues them and Quit after Escape offers them again; the question is asked once.
  bool declined = false;
  for (;;) {
    ShowHelpLine(session, HelpContext::StepBack);
    if (!declined) declined = AskSaveChanges(session, data, editor);
    if (declined) data.DataChanged = true;
    FieldAnswer answer = InputField(session, 2, 1, "LOAD: Enter array name:", DataSetNameWidth, "",
                                    FieldType::String);
    data.DataFileName = answer.result;
    if (answer.keyName == Key::Escape) {
      ClearLine(session, 2);
      return;
    }

    ClearLine(session, 3);
    if (std::string refusal = LoadNamedDataSet(session, data, editor, data.DataFileName);
        !refusal.empty()) {
      ShowMessage(session, 3, 1, refusal);
      continue;
    }
    data.DataChanged = false;
    ClearLine(session, 2);
    return;
  }
}

std::string LoadNamedDataSet(Session& session, DataSet& data, EditorPosition& editor,
                             const std::string& typedName) {
  FileContent content = session.files.Read(FileNameForOpening(typedName));
  if (!content.status.Ok()) return LoadProblemMessage(typedName, content.status);
  // The whole file is checked before the data set in memory is given up.
  DataSetFileCheck check = CheckDataSetFile(content.bytes);
  if (!check.refusal.empty()) {
    const std::string name = FileNameForOpening(typedName);
    return LooksLikeCsv(name, content.bytes) ? CsvRefusalMessage(name)
                                             : RefusalMessage(name, check);
  }

  NewDataSet(session, data, editor);
  OneMomentPlease(session);
  TakeDataSetFile(check.file, data);
  DrawGridHeader(session, data);
  DrawGrid(session, data, editor);
  return "";
}

bool AskSaveChanges(Session& session, DataSet& data, const EditorPosition& editor) {
  bool declined = false;
  if (data.DataChanged) {
    session.Beep();
    // A save that fails asks again rather than dropping the changes.
    for (;;) {
      if (!AskYesNo(session, "Current array has changed.  Save? (Y/N):")) {
        declined = true;
        break;
      }
      if (SaveDataSet(session, data, editor)) break;
    }
  }
  data.DataChanged = false;
  return declined;
}

}  // namespace tabulor
