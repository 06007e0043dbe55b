#include <string>

#include "dataset/data_set_commands.hpp"
#include "shell/printer_channel.hpp"
#include "shell/printer_error.hpp"
#include "shell/screen_routines.hpp"
#include "text/number_text.hpp"
#include "text/text_functions.hpp"

namespace tabulor {

void PrintDataSet(Session& session, const DataSet& data) {
  std::string nameLine = "    ";
  std::string ruleLine = "    ";
  for (std::int16_t v = 1; v <= data.VariableCount; ++v) {
    std::string name = RemoveBlanks(data.VarName[v]);
    PadRight(data.VarWidth[v] + 1, name);
    nameLine += name;
    ruleLine += std::string(static_cast<std::size_t>(data.VarWidth[v]), '-') + " ";
  }

  const bool printed = PrintWithRetry(session, "LPT1", [&](PrinterChannel& channel) {
    ClearLine(session, 2);
    session.PrintAt(2, 1, "Printing " + data.DataFileName + "...");
    for (int i = 1; i <= 3; ++i) {
      channel.WriteLine(" ");
    }
    channel.WriteLine(data.DataFileName);
    if (session.ErrorFlag) return false;

    channel.WriteLine(" ");
    channel.WriteLine(nameLine);
    channel.WriteLine(ruleLine);
    // A failure while the records go out is not asked about: the printer was tested above.
    for (std::int16_t r = 1; r <= data.RecordCount; ++r) {
      std::string number = RemoveBlanks(NumberToText(static_cast<int>(r)));
      JustifyRight(3, number);
      channel.WriteLine(number + " " + data.RecordTable[r]);
    }
    channel.Write("\f");
    return channel.CloseReady();
  });
  // Abort leaves the "Printing" message for the main menu to blank.
  if (printed) ClearLine(session, 2);
}

}  // namespace tabulor
