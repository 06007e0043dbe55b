#include <string>

#include "crosstab/crosstab_reports.hpp"
#include "shell/printer_channel.hpp"
#include "shell/printer_error.hpp"
#include "shell/screen_routines.hpp"
#include "text/number_picture.hpp"

namespace tabulor {

namespace {
const std::string kTitle = "C r o s s t a b   A n a l y s i s";
}

void PrintCrosstab(Session& session, const DataSet& data, const CrosstabState& s, std::int16_t x,
                   std::int16_t y, std::int16_t df, double chiSquare) {
  // Only the first line tells a printer that is not ready.
  PrintWithRetry(session, "LPT1:", [&](PrinterChannel& printer) {
    printer.WriteLine();
    if (session.ErrorFlag) return false;
    ShowTextLine(session, 3, 1, "Printing...");

    if (s.CrossXCount > 5 || s.PrintWide) {
      printer.SetWidth(132);
      printer.WriteLine("\x0F");
      printer.WriteLine(std::string(50, ' ') + kTitle);
    } else {
      printer.WriteLine(std::string(25, ' ') + kTitle);
    }
    printer.WriteLine(" ");
    printer.WriteLine("X: " + data.VarName[x] + "  Y: " + data.VarName[y] +
                      "  d.f.: " + FormatPicture("###", df) +
                      "  Chi-Square: " + FormatPicture("###.####-", chiSquare) + s.CrossPText);
    printer.WriteLine(" ");

    printer.Write(std::string(15, ' '));
    for (std::int16_t k = 1; k <= s.CrossXCount; ++k)
      printer.Write(s.CrossXLabel[k] + " ");
    printer.WriteLine("Total");
    printer.WriteLine(" ");

    for (std::int16_t l = 1; l <= s.CrossYCount; ++l) {
      printer.Write(s.CrossYLabel[l] + " O:  ");
      for (std::int16_t k = 1; k <= s.CrossXCount; ++k) {
        printer.Write(FormatPicture("###        ", s.CrossObserved[l][k]));
      }
      printer.WriteLine(FormatPicture("###", s.CrossRowTotal[l]));
      printer.Write("           T:  ");
      for (std::int16_t k = 1; k <= s.CrossXCount; ++k) {
        printer.Write(FormatPicture("###.####   ", s.CrossExpected[l][k]));
      }
      printer.WriteLine();
      printer.WriteLine();
    }

    printer.Write("Total:         ");
    for (std::int16_t k = 1; k <= s.CrossXCount; ++k) {
      printer.Write(FormatPicture("###        ", s.CrossColumnTotal[k]));
    }
    printer.WriteLine(FormatPicture("###", s.CrossGrandTotal));

    printer.WriteLine("\x0C");
    printer.WriteLine("\x12");
    printer.SetWidth(80);
    printer.Close();
    return true;
  });
  ClearLine(session, 3);
}

}  // namespace tabulor
