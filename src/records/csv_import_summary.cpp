// The summary that import gives of what it took and what it adjusted.
#include "records/csv_import.hpp"

#include <string>
#include <string_view>
#include <vector>

#include "records/csv_text.hpp"
#include "records/data_set_file.hpp"
#include "text/text_functions.hpp"

namespace tabulor {
namespace {

// The singular goes with exactly 1, so 0 takes the plural too: "1 record", "0 records", "2
// records".
std::string Count(long number, std::string_view one, std::string_view many) {
  return std::to_string(number) + " " + std::string(number == 1 ? one : many);
}

}  // namespace

// Each element is one line without its line end. The heading and a line for each variable are
// given for any data set; every later part adds lines only where result holds something for it.
std::vector<std::string> ImportSummary(const CsvImport& result) {
  const DataSet& data = result.data;
  std::vector<std::string> lines;
  lines.push_back(Count(data.RecordCount, "record", "records") + ", " +
                  Count(data.VariableCount, "variable", "variables") + ":");
  for (std::int16_t v = 1; v <= data.VariableCount; ++v) {
    // Padded in the character set, where every character is one column.
    std::string name = RemoveBlanks(data.VarName[v]);
    // The size is taken before the conversion, as a letter of one byte in code page 437 can take
    // two or more in UTF-8. With a maximum width of 10, a name of 4 characters gets 8 blanks, so
    // the types line up. A name must not be longer than 12, or the unsigned subtraction wraps to a
    // huge count.
    std::string gap(static_cast<std::size_t>(kMaxVariableWidth) + 2 - name.size(), ' ');
    // Whatever type is not "Numeric" is shown as Text, with three blanks to reach the 7 characters
    // of Numeric, so that the widths line up.
    lines.push_back("  " + Cp437TextToUtf8(name) + gap +
                    (data.VarType[v] == "Numeric" ? "Numeric" : "Text   ") + "  width " +
                    std::to_string(data.VarWidth[v]));
  }
  if (result.rowsTaken) {
    // The last record shown follows from the records stored, not from the end of the range: 5, 100
    // and 20 records give "--rows 5-100: records 5 to 24 of the file".
    const auto [first, last] = *result.rowsTaken;
    lines.push_back("  --rows " + std::to_string(first) + "-" + std::to_string(last) +
                    ": records " + std::to_string(first) + " to " +
                    std::to_string(first + data.RecordCount - 1) + " of the file");
  }
  for (const std::string& renamed : result.renamed)
    lines.push_back("  name " + renamed);
  struct Kind {
    // Refers into result, which outlives the table, so nothing is copied.
    const ImportAdjustment& adjustment;
    std::string_view one;
    std::string_view many;
  };
  const Kind kinds[] = {
      {result.numbersRounded, "Numeric cell rounded to fit 10 characters",
       "Numeric cells rounded to fit 10 characters"},
      {result.textNumbersRounded, "number in a Text cell rounded to fit 10 characters",
       "numbers in Text cells rounded to fit 10 characters"},
      {result.textsCut, "Text cell cut to 10 characters", "Text cells cut to 10 characters"},
      {result.unknownCharacters, "cell with characters the character set lacks, now ?",
       "cells with characters the character set lacks, now ?"},
      {result.lineBreaks, "cell with line breaks, now blanks",
       "cells with line breaks, now blanks"},
      {result.emptyRows, "row without any text left out", "rows without any text left out"},
      {result.shortRows, "row with fewer cells than the header, the rest empty",
       "rows with fewer cells than the header, the rest empty"},
  };
  for (const Kind& kind : kinds) {
    const ImportAdjustment& a = kind.adjustment;
    if (a.count == 0) continue;
    std::string where = "line " + std::to_string(a.firstLine);
    if (!a.firstVariable.empty()) where += ", " + Cp437TextToUtf8(a.firstVariable);
    lines.push_back("  " + Count(a.count, kind.one, kind.many) + " (first: " + where + ")");
  }
  auto names = [](const std::vector<std::string>& variables) {
    std::string list;
    for (const std::string& name : variables)
      list += (list.empty() ? "" : ", ") + Cp437TextToUtf8(name);
    return list;
  };
  if (!result.decimalComma.empty()) {
    lines.push_back("  decimal comma read as the point: " + names(result.decimalComma));
  }
  if (!result.thousands.empty()) {
    lines.push_back("  thousands separators taken out: " + names(result.thousands));
  }
  for (const ColumnFinding& f : result.missing) {
    lines.push_back("  " + Cp437TextToUtf8(f.variable) + ": " +
                    Count(f.count, "cell empty or NA", "cells empty or NA") +
                    ", stored empty (first: line " + std::to_string(f.firstLine) + ")");
  }
  // The first text is taken as UTF-8 and escaped, unlike the names, which are in code page 437 and
  // need converting.
  for (const ColumnFinding& f : result.notNumbers) {
    lines.push_back("  " + Cp437TextToUtf8(f.variable) + ": " + std::to_string(f.count) + " of " +
                    std::to_string(data.RecordCount) + " cells are not numbers (first: line " +
                    std::to_string(f.firstLine) + ", \"" + EscapeControlCodes(f.firstText) + "\")");
  }
  for (const ColumnFinding& f : result.quotedNumbers) {
    lines.push_back("  " + Cp437TextToUtf8(f.variable) + ": " +
                    Count(f.count, "number in quotes", "numbers in quotes") +
                    ", kept as text (first: line " + std::to_string(f.firstLine) + ")");
  }
  if (result.emptyColumnsLeftOut > 0) {
    lines.push_back("  " + Count(result.emptyColumnsLeftOut, "column", "columns") +
                    " without name or data left out");
  }
  return lines;
}

}  // namespace tabulor
