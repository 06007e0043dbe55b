#include "records/csv_import.hpp"

#include <csv.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <set>
#include <system_error>

#include "records/csv_text.hpp"
#include "records/data_set_file.hpp"
#include "text/number_text.hpp"
#include "text/text_functions.hpp"

namespace tabulor {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kWidestField = kMaxVariableWidth;

// ---- Reading the CSV structure -------------------------------------------------------------

struct CsvRow {
  std::vector<std::string> cells;
  int line = 0;  // where the row starts
};

struct CsvRows {
  std::vector<CsvRow> rows;
  std::string refusal;
  int line = 0;
};

struct ParserState {
  std::vector<CsvRow> rows;
  std::vector<std::string> cells;
  std::size_t widestRow = 0;
  int rowLine = 0;
  bool atRowStart = true;
};

void OnField(void* text, std::size_t length, void* data) {
  auto* state = static_cast<ParserState*>(data);
  state->cells.emplace_back(static_cast<const char*>(text), length);
}

void OnRowEnd(int /*terminator*/, void* data) {
  auto* state = static_cast<ParserState*>(data);
  state->widestRow = std::max(state->widestRow, state->cells.size());
  state->rows.push_back({std::move(state->cells), state->rowLine});
  state->cells.clear();
  state->cells.reserve(state->widestRow);
  state->atRowStart = true;
}

// Only blanks around an unquoted cell are dropped (a hand-written "a, b"); a tab may be the
// delimiter.
int IsTrimmedBlank(unsigned char c) {
  return c == ' ' ? 1 : 0;
}

bool IsLineEnd(char c) {
  return c == '\r' || c == '\n';
}

// The library finds the cells and rows; it is fed one physical line at a time, so that a fault
// can be given the line it is on.
CsvRows ReadCsvRows(std::string_view bytes, char delimiter) {
  CsvRows result;
  csv_parser parser{};
  if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) {
    result.refusal = "out of memory";
    return result;
  }
  csv_set_delim(&parser, static_cast<unsigned char>(delimiter));
  csv_set_space_func(&parser, IsTrimmedBlank);

  ParserState state;
  int line = 1;
  std::size_t position = 0;
  while (position < bytes.size()) {
    std::size_t end = position;
    while (end < bytes.size() && !IsLineEnd(bytes[end]))
      ++end;
    end = end == bytes.size() ? end : end + 1;
    std::string_view piece = bytes.substr(position, end - position);
    if (state.atRowStart && !IsLineEnd(piece.front())) {
      state.rowLine = line;
      state.atRowStart = false;
    }
    if (csv_parse(&parser, piece.data(), piece.size(), OnField, OnRowEnd, &state) != piece.size()) {
      result.line = line;
      result.refusal = csv_error(&parser) == CSV_EPARSE
                           ? "a quote inside an unquoted cell, or text after a closing quote"
                           : "the file is too large to read";
      csv_free(&parser);
      return result;
    }
    // CR LF is one line end; a CR alone ends a line too.
    char last = piece.back();
    if (last == '\n' || (last == '\r' && (end == bytes.size() || bytes[end] != '\n'))) ++line;
    position = end;
  }
  if (csv_fini(&parser, OnField, OnRowEnd, &state) != 0) {
    result.line = state.rowLine;
    result.refusal = "a quoted cell is never closed";
    csv_free(&parser);
    return result;
  }
  csv_free(&parser);
  result.rows = std::move(state.rows);
  return result;
}

std::string_view Trimmed(std::string_view text) {
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string WithoutTrailingBlanks(std::string_view text) {
  std::size_t last = text.find_last_not_of(' ');
  return last == std::string_view::npos ? "" : std::string(text.substr(0, last + 1));
}

// ---- Numbers -------------------------------------------------------------------------------

std::string CharsText(double value, std::chars_format format, int precision) {
  char buffer[400];
  auto end = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision).ptr;
  return std::string(buffer, end);
}

// Fixed form without trailing zeros, and without the 0 before the point, as the program writes
// numbers.
std::string FixedText(double value, int decimals) {
  std::string text = CharsText(value, std::chars_format::fixed, decimals);
  if (text.find('.') != std::string::npos) {
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
  }
  if (text.starts_with("0.")) text.erase(0, 1);
  if (text.starts_with("-0.")) text.erase(1, 1);
  return text;
}

// Exponent form with the program's E+XX.
std::string ExponentText(double value, int digits) {
  std::string text = CharsText(value, std::chars_format::scientific, digits - 1);
  std::size_t e = text.find('e');
  std::string mantissa = text.substr(0, e);
  if (mantissa.find('.') != std::string::npos) {
    mantissa.erase(mantissa.find_last_not_of('0') + 1);
    if (mantissa.back() == '.') mantissa.pop_back();
  }
  return mantissa + "E" + text.substr(e + 1);
}

// The number in at most width characters, as close to its value as the width allows.
std::string FitNumber(double value, std::size_t width) {
  std::optional<std::string> fixed;
  for (int decimals = static_cast<int>(width); decimals >= 0 && !fixed; --decimals) {
    std::string text = FixedText(value, decimals);
    bool keepsValue = value == 0 || TextToNumber(text) != 0;
    if (text.size() <= width && keepsValue) fixed = text;
  }
  std::optional<std::string> exponent;
  for (int digits = static_cast<int>(width); digits >= 1 && !exponent; --digits) {
    std::string text = ExponentText(value, digits);
    if (text.size() <= width) exponent = text;
  }
  if (!fixed) return exponent.value_or("0");
  if (!exponent) return *fixed;
  double fixedError = std::fabs(TextToNumber(*fixed) - value);
  double exponentError = std::fabs(TextToNumber(*exponent) - value);
  return exponentError < fixedError ? *exponent : *fixed;
}

// ---- Columns -------------------------------------------------------------------------------

struct Column {
  std::size_t csvIndex = 0;          // 0-based in the CSV rows
  std::string header;                // as in the file, blanks around it removed
  std::string name;                  // in the character set, as stored (without padding)
  std::vector<std::string> reasons;  // why name differs from header
  bool numeric = true;
  std::size_t width = 1;
  std::vector<std::string> cells;  // per kept row, without padding
};

Column NewColumn(std::size_t csvIndex, std::string_view header) {
  Column column;
  column.csvIndex = csvIndex;
  column.header = std::string(Trimmed(header));
  return column;
}

// The name Define would store for the header typed at its prompt: the first word, at most ten
// characters.
void NameFromHeader(Column& column) {
  Cp437Conversion converted = Utf8ToCp437(UnguardFormula(column.header));
  if (converted.unknown) column.reasons.push_back("characters not in the character set as ?");
  std::string name(Trimmed(converted.text));
  std::string first = FirstWord(name);
  if (first != name) column.reasons.push_back("first word only");
  if (first.size() > kWidestField) {
    first.resize(kWidestField);
    column.reasons.push_back("cut to 10 characters");
  }
  if (first.empty()) {
    first = "V" + std::to_string(column.csvIndex + 1);
    column.reasons.push_back("no name in the header");
  }
  column.name = first;
}

// Names equal after case is ignored (as FindVariable compares them) get a number after them:
// a name used once keeps it, then the first of equal names, then the others get the lowest
// numbers no other column uses.
void MakeNamesUnique(std::vector<Column>& columns) {
  std::multiset<std::string> wanted;
  for (const Column& column : columns)
    wanted.insert(UpperCase(column.name));
  std::set<std::string> taken;
  for (Column& column : columns) {
    std::string upper = UpperCase(column.name);
    if (!taken.contains(upper)) {
      taken.insert(upper);
      continue;
    }
    for (int number = 2;; ++number) {
      std::string suffix = std::to_string(number);
      std::string candidate =
          column.name.substr(0, std::min(column.name.size(), kWidestField - suffix.size())) +
          suffix;
      std::string candidateUpper = UpperCase(candidate);
      if (!taken.contains(candidateUpper) && !wanted.contains(candidateUpper)) {
        column.reasons.push_back("the name of an earlier column");
        column.name = candidate;
        taken.insert(candidateUpper);
        break;
      }
    }
  }
}

void Note(ImportAdjustment& adjustment, int line, const std::string& variable = "") {
  if (adjustment.count++ == 0) {
    adjustment.firstLine = line;
    adjustment.firstVariable = variable;
  }
}

CsvImport Refuse(CsvImport::Outcome outcome, std::string reason, int line = 0) {
  CsvImport result;
  result.outcome = outcome;
  result.refusal = std::move(reason);
  result.line = line;
  return result;
}

std::string Count(long number, std::string_view one, std::string_view many) {
  return std::to_string(number) + " " + std::string(number == 1 ? one : many);
}

}  // namespace

CsvImport ImportCsv(std::string_view bytes, const CsvImportOptions& options) {
  using Outcome = CsvImport::Outcome;
  if (bytes.starts_with(kByteOrderMark)) bytes.remove_prefix(kByteOrderMark.size());
  CsvRows csv = ReadCsvRows(bytes, options.delimiter);
  if (!csv.refusal.empty()) return Refuse(Outcome::kRefused, csv.refusal, csv.line);
  if (csv.rows.empty()) return Refuse(Outcome::kRefused, "no header row");

  const std::vector<std::string>& headers = csv.rows.front().cells;
  for (std::size_t r = 1; r < csv.rows.size(); ++r) {
    if (csv.rows[r].cells.size() > headers.size()) {
      return Refuse(Outcome::kRefused,
                    Count(static_cast<long>(csv.rows[r].cells.size()), "cell", "cells") +
                        ", the header has " + std::to_string(headers.size()),
                    csv.rows[r].line);
    }
  }

  // The columns taken, in the order they are wanted.
  std::vector<Column> columns;
  auto cellOf = [&](std::size_t r, std::size_t c) -> std::string_view {
    const std::vector<std::string>& cells = csv.rows[r].cells;
    return c < cells.size() ? std::string_view(cells[c]) : std::string_view();
  };
  if (options.columns.empty()) {
    for (std::size_t c = 0; c < headers.size(); ++c) {
      Column column = NewColumn(c, headers[c]);
      bool anyCell = false;
      for (std::size_t r = 1; r < csv.rows.size() && !anyCell; ++r)
        anyCell = !Trimmed(cellOf(r, c)).empty();
      // A spreadsheet's trailing delimiter leaves a column with neither name nor data.
      if (column.header.empty() && !anyCell) continue;
      columns.push_back(std::move(column));
    }
  } else {
    for (const std::string& wanted : options.columns) {
      std::optional<std::size_t> found;
      for (std::size_t c = 0; c < headers.size() && !found; ++c) {
        if (UpperCase(Trimmed(headers[c])) == UpperCase(Trimmed(wanted))) found = c;
      }
      if (!found) {
        std::string known;
        for (const std::string& header : headers)
          known += (known.empty() ? "" : ", ") + std::string(Trimmed(header));
        return Refuse(Outcome::kUnknownColumn,
                      "no column '" + wanted + "'; the columns are: " + known);
      }
      columns.push_back(NewColumn(*found, headers[*found]));
    }
  }
  if (columns.empty()) return Refuse(Outcome::kRefused, "no column has a name or data");
  CsvImport result;
  result.emptyColumnsLeftOut = static_cast<int>(headers.size()) - static_cast<int>(columns.size());
  if (!options.columns.empty()) result.emptyColumnsLeftOut = 0;
  for (Column& column : columns)
    NameFromHeader(column);
  MakeNamesUnique(columns);

  // Cells in the character set; rows without any text are left out, since a blank record ends
  // the data set.
  std::vector<int> keptLines;
  std::vector<std::vector<Cp437Conversion>> kept;
  keptLines.reserve(csv.rows.size());
  kept.reserve(csv.rows.size());
  for (std::size_t r = 1; r < csv.rows.size(); ++r) {
    std::vector<Cp437Conversion> row;
    row.reserve(columns.size());
    bool anyText = false;
    for (const Column& column : columns) {
      row.push_back(Utf8ToCp437(UnguardFormula(cellOf(r, column.csvIndex))));
      anyText = anyText || !Trimmed(row.back().text).empty();
    }
    int line = csv.rows[r].line;
    if (!anyText) {
      Note(result.emptyRows, line);
      continue;
    }
    if (csv.rows[r].cells.size() < headers.size()) Note(result.shortRows, line);
    keptLines.push_back(line);
    kept.push_back(std::move(row));
  }

  for (std::size_t c = 0; c < columns.size(); ++c) {
    Column& column = columns[c];
    for (const std::vector<Cp437Conversion>& row : kept) {
      std::string_view trimmed = Trimmed(row[c].text);
      if (!trimmed.empty() && !IsCompleteNumber(trimmed)) column.numeric = false;
    }
    column.width = std::max<std::size_t>(1, column.name.size());
    column.cells.reserve(kept.size());
    for (std::size_t k = 0; k < kept.size(); ++k) {
      const Cp437Conversion& converted = kept[k][c];
      int line = keptLines[k];
      if (converted.unknown) Note(result.unknownCharacters, line, column.name);
      if (converted.lineBreak) Note(result.lineBreaks, line, column.name);
      std::string text;
      if (column.numeric) {
        text = Trimmed(converted.text);
        if (text.empty()) Note(result.emptyNumbers, line, column.name);
        if (text.size() > kWidestField) {
          text = FitNumber(TextToNumber(text), kWidestField);
          Note(result.numbersRounded, line, column.name);
        }
      } else {
        text = WithoutTrailingBlanks(converted.text);
        if (text.size() > kWidestField) {
          text.resize(kWidestField);
          Note(result.textsCut, line, column.name);
        }
      }
      column.width = std::max(column.width, text.size());
      column.cells.push_back(std::move(text));
    }
  }

  // The data set's limits, each with how far the file is over it.
  std::vector<std::string> over;
  if (kept.size() > static_cast<std::size_t>(kMaxRecords)) {
    over.push_back(Count(static_cast<long>(kept.size()), "record", "records") + ", at most " +
                   std::to_string(kMaxRecords) + " (" + std::to_string(kept.size() - kMaxRecords) +
                   " too many)");
  }
  std::size_t recordColumns = 0;
  for (const Column& column : columns)
    recordColumns += column.width + 1;
  bool tooWide = recordColumns > static_cast<std::size_t>(RecordWidth);
  bool tooMany = columns.size() > static_cast<std::size_t>(kMaxFileVariables);
  if (tooMany) {
    over.push_back(Count(static_cast<long>(columns.size()), "variable", "variables") +
                   ", at most " + std::to_string(kMaxFileVariables) + " (" +
                   std::to_string(columns.size() - kMaxFileVariables) + " too many)");
  }
  if (tooWide) {
    over.push_back("the variables with a blank after each take " + std::to_string(recordColumns) +
                   " columns of a record, at most " + std::to_string(RecordWidth) + " (" +
                   std::to_string(recordColumns - RecordWidth) + " too many)");
  }
  if (!over.empty()) {
    std::string reason = "too large for a data set:";
    for (const std::string& line : over)
      reason += "\n  " + line;
    if (tooWide || tooMany) {
      reason += "\n  choose the columns to take with --columns A,B,C; the columns and widths:\n  ";
      std::string list;
      for (const Column& column : columns) {
        list += (list.empty() ? "" : ", ") + column.header + " " + std::to_string(column.width);
      }
      reason += list;
    }
    return Refuse(Outcome::kRefused, reason);
  }

  // The data set as Load takes over a file.
  DataSetFile file;
  file.VariableCount = static_cast<std::int16_t>(columns.size());
  std::int16_t start = 1;
  for (std::size_t c = 0; c < columns.size(); ++c) {
    auto v = static_cast<std::size_t>(c + 1);
    file.VarName[v] = columns[c].name;
    file.VarType[v] = columns[c].numeric ? "Numeric" : "String";
    file.VarWidth[v] = static_cast<std::int16_t>(columns[c].width);
    file.VarFileColumn[v] = start;
    start = static_cast<std::int16_t>(start + columns[c].width + 1);
  }
  for (std::size_t k = 0; k < kept.size(); ++k) {
    std::string record = BlankRecord;
    for (std::size_t c = 0; c < columns.size(); ++c) {
      const Column& column = columns[c];
      // Numbers right-aligned, texts left-aligned, as the field editors store them.
      const std::string& text = column.cells[k];
      std::size_t at = static_cast<std::size_t>(file.VarFileColumn[c + 1] - 1) +
                       (column.numeric ? column.width - text.size() : 0);
      record.replace(at, text.size(), text);
    }
    file.RecordLines[++file.RecordLineCount] = std::move(record);
  }
  TakeDataSetFile(file, result.data);

  for (const Column& column : columns) {
    if (column.reasons.empty()) continue;
    std::string why;
    for (const std::string& reason : column.reasons)
      why += (why.empty() ? "" : ", ") + reason;
    result.renamed.push_back("'" + column.header + "' -> " + Cp437TextToUtf8(column.name) + " (" +
                             why + ")");
  }
  result.outcome = Outcome::kImported;
  return result;
}

std::vector<std::string> ImportSummary(const CsvImport& result) {
  const DataSet& data = result.data;
  std::vector<std::string> lines;
  lines.push_back(Count(data.RecordCount, "record", "records") + ", " +
                  Count(data.VariableCount, "variable", "variables") + ":");
  for (std::int16_t v = 1; v <= data.VariableCount; ++v) {
    // Padded in the character set, where every character is one column.
    std::string name = RemoveBlanks(data.VarName[v]);
    std::string gap(kWidestField + 2 - name.size(), ' ');
    lines.push_back("  " + Cp437TextToUtf8(name) + gap +
                    (data.VarType[v] == "Numeric" ? "Numeric" : "Text   ") + "  width " +
                    std::to_string(data.VarWidth[v]));
  }
  for (const std::string& renamed : result.renamed)
    lines.push_back("  name " + renamed);
  struct Kind {
    const ImportAdjustment& adjustment;
    std::string_view one;
    std::string_view many;
  };
  const Kind kinds[] = {
      {result.numbersRounded, "Numeric cell rounded to fit 10 characters",
       "Numeric cells rounded to fit 10 characters"},
      {result.textsCut, "Text cell cut to 10 characters", "Text cells cut to 10 characters"},
      {result.unknownCharacters, "cell with characters the character set lacks, now ?",
       "cells with characters the character set lacks, now ?"},
      {result.lineBreaks, "cell with line breaks, now blanks",
       "cells with line breaks, now blanks"},
      {result.emptyNumbers, "empty Numeric cell, which the analyses read as 0",
       "empty Numeric cells, which the analyses read as 0"},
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
  if (result.emptyColumnsLeftOut > 0) {
    lines.push_back("  " + Count(result.emptyColumnsLeftOut, "column", "columns") +
                    " without name or data left out");
  }
  return lines;
}

}  // namespace tabulor
