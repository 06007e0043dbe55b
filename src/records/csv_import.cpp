#include "records/csv_import.hpp"

#include <csv.h>

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "records/csv_cells.hpp"
#include "records/csv_column_names.hpp"
#include "records/csv_encoding.hpp"
#include "records/csv_quotes.hpp"
#include "records/csv_text.hpp"
#include "records/data_set_file.hpp"
#include "text/text_functions.hpp"

namespace tabulor {
namespace {

using Outcome = CsvImport::Outcome;

// Of a longer header, messages show this many bytes.
constexpr std::size_t kShownHeaderBytes = 60;
// Bytes of the file handed to the parser at a time by ImportCsv.
constexpr std::size_t kPartBytes = 65536;

std::string Count(long number, std::string_view one, std::string_view many) {
  return std::to_string(number) + " " + std::string(number == 1 ? one : many);
}

// ---- Columns -------------------------------------------------------------------------------

// How often one kind of adjustment happened in a column, and on which line first.
struct Tally {
  int count = 0;
  int firstLine = 0;
  void Add(int line) {
    if (count++ == 0) firstLine = line;
  }
};

// What the import knows of one column of the header, from the cells it has seen.
struct ColumnState {
  std::string header;  // as messages show it: no blanks around, control codes escaped, cut
  std::string name;    // in the character set, as stored (without padding)
  std::vector<std::string> reasons;  // why name differs from header
  bool named = false;
  bool hasData = false;
  // Every cell with text is a number: as it is, with thousands separators, with a decimal comma.
  bool numeric = true;
  bool grouped = true;
  bool comma = true;
  bool commaGroups = false;  // a number with a decimal comma had points between its thousands
  std::size_t numericWidth = 0;
  std::size_t groupedWidth = 0;
  std::size_t commaWidth = 0;
  std::size_t textWidth = 0;
  Tally rounded, groupedRounded, commaRounded, textRounded, cut, cutToNumber, unknown, lineBreaks;
  Tally missing;      // empty cells and missing markers
  Tally textNumbers;  // numbers that quotes or an apostrophe keep as text
  int numbers = 0;    // cells that are numbers in some reading
  Tally notNumbers;   // cells with text that are not
  std::string firstNotNumber;
};

// How a column's cells are read.
enum class Reading { kText, kNumber, kGrouped, kDecimalComma };

// A column taken into the data set.
struct Column {
  std::size_t csvIndex = 0;
  std::string header;
  std::string name;
  std::vector<std::string> reasons;
  Reading reading = Reading::kNumber;
  std::size_t width = 1;
};

std::string ShownHeader(std::string_view header) {
  if (header.size() <= kShownHeaderBytes) return EscapeControlCodes(header);
  std::size_t end = kShownHeaderBytes;
  while (end > 0 && (static_cast<unsigned char>(header[end]) & 0xc0) == 0x80)
    --end;
  return EscapeControlCodes(header.substr(0, end)) + "...";
}

// A cell kept for the records: its field in each reading (by Reading), held in the kept
// text. A cell's forms are mostly the same text, held once; a form is at most 10 bytes.
struct KeptCell {
  std::uint16_t column = 0;              // in the CSV header
  std::array<std::uint8_t, 4> offset{};  // from at
  std::array<std::uint8_t, 4> size{};
  std::uint32_t at = 0;
};
static_assert(kMostCsvColumns <= 65536);

// Appends the cell's forms to text, each one not already there.
KeptCell KeepCell(const CellForms& cell, std::string& text) {
  KeptCell kept;
  kept.column = static_cast<std::uint16_t>(cell.column);
  kept.at = static_cast<std::uint32_t>(text.size());
  const std::array<const std::string*, 4> forms = {&cell.text, &cell.numeric, &cell.grouped.text,
                                                   &cell.comma.text};
  for (std::size_t r = 0; r < forms.size(); ++r) {
    const std::string& form = *forms[r];
    kept.size[r] = static_cast<std::uint8_t>(form.size());
    // Most forms are empty (a text's number forms) or the text itself (a number's).
    if (form.empty()) continue;
    std::size_t same = 0;
    while (same < r && *forms[same] != form)
      ++same;
    if (same < r) {
      kept.offset[r] = kept.offset[same];
    } else {
      kept.offset[r] = static_cast<std::uint8_t>(text.size() - kept.at);
      text += form;
    }
  }
  return kept;
}

// The field a kept cell gives its variable.
std::string_view CellField(const KeptCell& cell, const std::string& text, Reading reading) {
  auto r = static_cast<std::size_t>(reading);
  return std::string_view(text).substr(cell.at + cell.offset[r], cell.size[r]);
}

CsvImport Refusal(Outcome outcome, std::string reason, int line = 0) {
  CsvImport result;
  result.outcome = outcome;
  result.refusal = std::move(reason);
  result.line = line;
  return result;
}

// Where the line that position is on ends: its CR or LF, or the end of the part. memchr is many
// times faster than a loop over two characters, and rows can be long.
std::size_t LineEnd(std::string_view part, std::size_t position) {
  const char* start = part.data() + position;
  std::size_t length = part.size() - position;
  const void* lineFeed = std::memchr(start, '\n', length);
  if (lineFeed != nullptr)
    length = static_cast<std::size_t>(static_cast<const char*>(lineFeed) - start);
  const void* carriageReturn = std::memchr(start, '\r', length);
  if (carriageReturn != nullptr) {
    length = static_cast<std::size_t>(static_cast<const char*>(carriageReturn) - start);
  } else if (lineFeed == nullptr) {
    return part.size();
  }
  return position + length;
}

// Only blanks around an unquoted cell are dropped (a hand-written "a, b"); a tab may be the
// delimiter.
int IsTrimmedBlank(unsigned char c) {
  return c == ' ' ? 1 : 0;
}

// The parser's buffer holds one cell; a longer cell fails to find room, and the parse with it.
// The parser wants room for one more byte before it reads the byte that ends a cell.
void* BoundedRealloc(void* buffer, std::size_t size) {
  return size > kLongestCsvCell + 1 ? nullptr : std::realloc(buffer, size);
}

}  // namespace

// ---- Reading -------------------------------------------------------------------------------

struct CsvImporter::State {
  explicit State(CsvImportOptions importOptions) : options(std::move(importOptions)) {
    wanted.resize(options.columns.size());
  }
  ~State() {
    if (parserReady) csv_free(&parser);
  }
  State(const State&) = delete;
  State& operator=(const State&) = delete;

  bool Add(std::string_view bytes);
  CsvImport Finish();

  static void OnField(void* field, std::size_t length, void* data);
  static void OnRowEnd(int terminator, void* data);
  void Feed(std::string_view part);
  void StartParser();
  std::size_t SkipBlankLines(std::string_view text, std::size_t position);
  std::optional<std::size_t> EmptyRowEnd(std::string_view text, std::size_t position) const;
  void Field(std::string_view field);
  void HeaderField(std::string_view field);
  void RowEnd();
  void HeaderEnd();
  void DataRowEnd(std::size_t fields, std::size_t cells);
  void NoteCell(ColumnState& column, const CellForms& cell);
  void Refuse(Outcome outcome, std::string reason, int where);
  CsvImport Build();
  std::string DelimiterHint() const;

  CsvImportOptions options;
  CsvDecoder decoder;
  std::string text;  // the decoded part, reused
  csv_parser parser{};
  bool parserReady = false;
  char delimiter = ',';
  bool decimalComma = false;
  QuotedFields quotes{','};
  std::size_t bytesRead = 0;

  // Lines: a line ends with CR LF, LF or a CR alone.
  int line = 1;
  bool afterCr = false;
  bool atRowStart = true;
  int rowLine = 0;  // where the row being read starts

  std::size_t rows = 0;        // rows the parser has ended, the header among them
  std::size_t fieldCount = 0;  // cells of the row being read
  std::vector<CellForms> rowCells;
  std::size_t rowCellCount = 0;

  bool haveHeader = false;
  std::vector<ColumnState> columns;                // one per header cell
  std::vector<std::optional<std::size_t>> wanted;  // the header column of each --columns name
  std::vector<bool> candidate;                     // columns that may be taken
  std::vector<std::size_t> candidates;
  // Columns certain to be taken so far. Beyond 37 the data set cannot hold them, and the cells
  // are no longer kept.
  std::size_t live = 0;
  bool keepingCells = true;
  // The cells with text of the candidate columns, row after row, and where each row ends.
  std::vector<KeptCell> keptCells;
  std::vector<std::size_t> keptRowEnds;
  std::string keptText;
  int keptCount = 0;
  int recordNumber = 0;  // the rows with text so far, those --rows leaves out among them
  struct {
    bool semicolon = false;
    bool tab = false;
  } firstHeaderHolds;  // the text of the first header cell, as read
  int record201Line = 0;
  Tally emptyRows, shortRows;

  bool done = false;  // the outcome is certain: the rest of the file need not be read
  std::optional<CsvImport> refusal;
};

void CsvImporter::State::OnField(void* field, std::size_t length, void* data) {
  static_cast<State*>(data)->Field(std::string_view(static_cast<const char*>(field), length));
}

void CsvImporter::State::OnRowEnd(int /*terminator*/, void* data) {
  static_cast<State*>(data)->RowEnd();
}

void CsvImporter::State::Refuse(Outcome outcome, std::string reason, int where) {
  if (done) return;
  refusal = Refusal(outcome, std::move(reason), where);
  done = true;
}

bool CsvImporter::State::Add(std::string_view bytes) {
  if (done) return false;
  std::size_t room = kLargestCsv - bytesRead;
  bool tooLarge = bytes.size() > room;
  bytes = bytes.substr(0, std::min(bytes.size(), room));
  bytesRead += bytes.size();
  text.clear();
  bool decoded = decoder.Add(bytes, text);
  Feed(text);
  if (!decoded) {
    Refuse(decoder.NotUtf8() ? Outcome::kNotUtf8 : Outcome::kRefused, decoder.Problem(), line);
  }
  if (tooLarge) Refuse(Outcome::kRefused, "larger than 64 MiB, more than a data set needs", 0);
  return !done;
}

CsvImport CsvImporter::State::Finish() {
  if (!done) {
    text.clear();
    bool decoded = decoder.Finish(text);
    Feed(text);
    if (!decoded) {
      Refuse(decoder.NotUtf8() ? Outcome::kNotUtf8 : Outcome::kRefused, decoder.Problem(), line);
    }
  }
  if (!done && parserReady) quotes.Finish();
  if (!done && parserReady && csv_fini(&parser, OnField, OnRowEnd, this) != 0) {
    Refuse(Outcome::kRefused, "a quoted cell is never closed", rowLine);
  }
  CsvImport result = refusal ? std::move(*refusal) : Build();
  result.delimiterHint = DelimiterHint();
  return result;
}

std::string CsvImporter::State::DelimiterHint() const {
  if (options.delimiter || columns.size() != 1) return "";
  if (delimiter != ';' && firstHeaderHolds.semicolon) {
    return "the header is one column that holds ';': for cells divided by ';', add "
           "--delimiter ';'";
  }
  if (delimiter != '\t' && firstHeaderHolds.tab) {
    return "the header is one column that holds a tab: for cells divided by tabs, add "
           "--delimiter tab";
  }
  return "";
}

void CsvImporter::State::StartParser() {
  if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) {
    Refuse(Outcome::kRefused, "out of memory", 0);
    return;
  }
  parserReady = true;
  bool utf16 = decoder.encoding() == CsvDecoder::Encoding::kUtf16LittleEndian ||
               decoder.encoding() == CsvDecoder::Encoding::kUtf16BigEndian;
  delimiter = options.delimiter.value_or(utf16 ? '\t' : ',');
  decimalComma = options.decimalComma || delimiter == ';';
  quotes = QuotedFields(delimiter);
  csv_set_delim(&parser, static_cast<unsigned char>(delimiter));
  csv_set_space_func(&parser, IsTrimmedBlank);
  csv_set_realloc_func(&parser, BoundedRealloc);
  // The buffer grows by this much at a time: a long cell costs a few reallocations.
  csv_set_blk_size(&parser, 65536);
}

// Blank lines between rows: the parser would pass over them, and so are they here, many at a
// time.
std::size_t CsvImporter::State::SkipBlankLines(std::string_view part, std::size_t position) {
  for (; position < part.size(); ++position) {
    char c = part[position];
    if (c == '\r') {
      ++line;
      afterCr = true;
    } else if (c == '\n') {
      if (!afterCr) ++line;
      afterCr = false;
    } else if (c == ' ' && delimiter != ' ') {
      afterCr = false;
    } else {
      break;
    }
  }
  return position;
}

// A row of nothing but delimiters and blanks, whole within the part: where its line ends.
std::optional<std::size_t> CsvImporter::State::EmptyRowEnd(std::string_view part,
                                                           std::size_t position) const {
  for (; position < part.size(); ++position) {
    char c = part[position];
    if (c == '\r' || c == '\n') return position;
    if (c != delimiter && c != ' ') return std::nullopt;
  }
  return std::nullopt;
}

void CsvImporter::State::Feed(std::string_view part) {
  if (part.empty() || done) return;
  if (!parserReady) StartParser();
  std::size_t position = 0;
  while (position < part.size() && !done) {
    if (atRowStart) {
      position = SkipBlankLines(part, position);
      if (position == part.size()) break;
      afterCr = false;
      rowLine = line;
      if (haveHeader) {
        if (std::optional<std::size_t> end = EmptyRowEnd(part, position)) {
          std::string_view row = part.substr(position, *end - position);
          ++rows;
          DataRowEnd(static_cast<std::size_t>(std::count(row.begin(), row.end(), delimiter)) + 1,
                     0);
          position = *end;
          continue;
        }
      }
      atRowStart = false;
    }
    // One line at a time, so that a fault can be given the line it is on.
    std::size_t end = LineEnd(part, position);
    end = end == part.size() ? end : end + 1;
    std::string_view piece = part.substr(position, end - position);
    position = end;
    quotes.Scan(piece);
    if (csv_parse(&parser, piece.data(), piece.size(), OnField, OnRowEnd, this) != piece.size()) {
      if (csv_error(&parser) == CSV_EPARSE) {
        Refuse(Outcome::kRefused, "a quote inside an unquoted cell, or text after a closing quote",
               line);
      } else {
        Refuse(Outcome::kRefused, "a cell of more than 1 MiB, more than a spreadsheet holds",
               rowLine);
      }
      return;
    }
    // The piece's only line end is its last character; an LF is the end of a CR LF only when
    // it is the whole piece and a CR came just before.
    char last = piece.back();
    if (last == '\n' && !(afterCr && piece.size() == 1)) ++line;
    if (last == '\r') ++line;
    afterCr = last == '\r';
  }
}

void CsvImporter::State::Field(std::string_view field) {
  if (done) return;
  const bool quoted = quotes.Next();
  if (!haveHeader) {
    HeaderField(field);
    return;
  }
  std::size_t c = fieldCount++;
  if (c >= columns.size() || !candidate[c]) return;
  if (rowCellCount == rowCells.size()) rowCells.emplace_back();
  CellForms& cell = rowCells[rowCellCount++];
  cell.column = c;
  JudgeCell(field, quoted, delimiter, decimalComma, cell);
}

void CsvImporter::State::HeaderField(std::string_view field) {
  if (columns.size() == kMostCsvColumns) {
    Refuse(Outcome::kRefused,
           "more than " + std::to_string(kMostCsvColumns) + " columns, more than a spreadsheet has",
           rowLine);
    return;
  }
  std::string_view header = WithoutBlanksAround(field);
  if (columns.empty()) {
    firstHeaderHolds = {header.find(';') != std::string_view::npos,
                        header.find('\t') != std::string_view::npos};
  }
  ColumnState& column = columns.emplace_back();
  column.named = !header.empty();
  column.header = ShownHeader(header);
  ColumnName named = NameFromHeader(header, columns.size() - 1);
  column.name = std::move(named.name);
  column.reasons = std::move(named.reasons);
  for (std::size_t w = 0; w < options.columns.size(); ++w) {
    if (!wanted[w] && UpperCase(header) == UpperCase(WithoutBlanksAround(options.columns[w]))) {
      wanted[w] = columns.size() - 1;
    }
  }
}

void CsvImporter::State::RowEnd() {
  if (done) return;
  ++rows;
  atRowStart = true;
  if (!haveHeader) {
    HeaderEnd();
    return;
  }
  std::size_t fields = fieldCount;
  std::size_t cells = rowCellCount;
  fieldCount = 0;
  rowCellCount = 0;
  DataRowEnd(fields, cells);
}

void CsvImporter::State::HeaderEnd() {
  haveHeader = true;
  fieldCount = 0;
  candidate.assign(columns.size(), options.columns.empty());
  if (options.columns.empty()) {
    live = static_cast<std::size_t>(std::count_if(columns.begin(), columns.end(),
                                                  [](const ColumnState& c) { return c.named; }));
  } else {
    for (std::size_t w = 0; w < options.columns.size(); ++w) {
      if (!wanted[w]) {
        std::string known;
        for (const ColumnState& column : columns)
          known += (known.empty() ? "" : ", ") + column.header;
        Refuse(
            Outcome::kUnknownColumn,
            "no column '" + EscapeControlCodes(options.columns[w]) + "'; the columns are: " + known,
            0);
        return;
      }
      candidate[*wanted[w]] = true;
    }
    live = options.columns.size();
  }
  for (std::size_t c = 0; c < columns.size(); ++c) {
    if (candidate[c]) candidates.push_back(c);
  }
  keepingCells = live <= static_cast<std::size_t>(kMaxFileVariables);
  // Cells are kept of at most 37 columns with data in 200 records: their room is made once, and
  // the heap does not grow by copies of it.
  if (keepingCells) {
    keptCells.reserve(std::min(candidates.size(), static_cast<std::size_t>(kMaxFileVariables)) *
                      kMaxRecords);
    keptRowEnds.reserve(kMaxRecords);
    // Mostly the cells' text, one form each: about the size of the first part read.
    keptText.reserve(text.size());
  }
}

void CsvImporter::State::NoteCell(ColumnState& column, const CellForms& cell) {
  column.numeric = column.numeric && cell.number;
  column.grouped = column.grouped && cell.grouped.number;
  column.comma = column.comma && cell.comma.number;
  column.commaGroups = column.commaGroups || cell.commaGrouped;
  if (cell.number) column.numericWidth = std::max(column.numericWidth, cell.numeric.size());
  if (cell.grouped.number)
    column.groupedWidth = std::max(column.groupedWidth, cell.grouped.text.size());
  if (cell.comma.number) column.commaWidth = std::max(column.commaWidth, cell.comma.text.size());
  column.textWidth = std::max(column.textWidth, cell.text.size());
  if (cell.rounded) column.rounded.Add(rowLine);
  if (cell.grouped.rounded) column.groupedRounded.Add(rowLine);
  if (cell.comma.rounded) column.commaRounded.Add(rowLine);
  if (cell.textRounded) column.textRounded.Add(rowLine);
  if (cell.cut) column.cut.Add(rowLine);
  if (cell.numberFromCut) column.cutToNumber.Add(rowLine);
  if (cell.textNumber) column.textNumbers.Add(rowLine);
  const bool number =
      cell.number || cell.textNumber || (decimalComma ? cell.comma.number : cell.grouped.number);
  if (number) {
    ++column.numbers;
  } else {
    if (column.notNumbers.count == 0) column.firstNotNumber = Cp437TextToUtf8(cell.text);
    column.notNumbers.Add(rowLine);
  }
}

void CsvImporter::State::DataRowEnd(std::size_t fields, std::size_t cells) {
  if (rows > kMostCsvRows) {
    Refuse(Outcome::kRefused,
           "more than " + std::to_string(kMostCsvRows) + " rows, more than a spreadsheet holds",
           rowLine);
    return;
  }
  if (fields > columns.size()) {
    Refuse(Outcome::kRefused,
           Count(static_cast<long>(fields), "cell", "cells") + ", the header has " +
               std::to_string(columns.size()),
           rowLine);
    return;
  }
  // A blank record would end the data set, so a row without any text is left out.
  bool anyText = std::any_of(rowCells.begin(), rowCells.begin() + static_cast<long>(cells),
                             [](const CellForms& cell) { return !cell.empty; });
  if (!anyText) {
    emptyRows.Add(rowLine);
    return;
  }
  // --rows: the records before the first are passed over, and the file ends after the last.
  ++recordNumber;
  if (options.rows && recordNumber < options.rows->first) return;
  if (options.rows && recordNumber > options.rows->second) {
    done = true;
    return;
  }
  if (fields < columns.size()) shortRows.Add(rowLine);
  if (++keptCount > kMaxRecords) {
    record201Line = rowLine;
    done = true;
    return;
  }
  std::size_t next = 0;
  for (std::size_t c : candidates) {
    const CellForms* cell =
        next < cells && rowCells[next].column == c ? &rowCells[next++] : nullptr;
    ColumnState& column = columns[c];
    if (cell == nullptr || cell->empty) column.missing.Add(rowLine);
    if (cell == nullptr) continue;
    if (cell->unknown) column.unknown.Add(rowLine);
    if (cell->lineBreak) column.lineBreaks.Add(rowLine);
    if (cell->empty) continue;
    if (!column.hasData && !column.named && options.columns.empty()) ++live;
    column.hasData = true;
    NoteCell(column, *cell);
  }
  if (live > static_cast<std::size_t>(kMaxFileVariables)) {
    keepingCells = false;
    keptCells = {};
    keptRowEnds = {};
    keptText = {};
  }
  if (!keepingCells) return;
  for (std::size_t k = 0; k < cells; ++k) {
    if (!rowCells[k].empty) keptCells.push_back(KeepCell(rowCells[k], keptText));
  }
  keptRowEnds.push_back(keptCells.size());
}

CsvImport CsvImporter::State::Build() {
  if (!haveHeader) return Refusal(Outcome::kRefused, "no header row");

  // The columns taken, in the order they are wanted.
  std::vector<Column> taken;
  auto take = [&](std::size_t c) {
    const ColumnState& state = columns[c];
    // A comma is a decimal point or a thousands separator, never both.
    Reading reading = Reading::kText;
    if (state.numeric) {
      reading = Reading::kNumber;
    } else if (decimalComma && state.comma) {
      reading = Reading::kDecimalComma;
    } else if (!decimalComma && state.grouped) {
      reading = Reading::kGrouped;
    }
    taken.push_back({.csvIndex = c,
                     .header = state.header,
                     .name = state.name,
                     .reasons = state.reasons,
                     .reading = reading,
                     .width = 1});
  };
  if (options.columns.empty()) {
    for (std::size_t c = 0; c < columns.size(); ++c) {
      // A spreadsheet's trailing delimiter leaves a column with neither name nor data.
      if (columns[c].named || columns[c].hasData) take(c);
    }
  } else {
    for (const std::optional<std::size_t>& c : wanted)
      take(*c);
  }
  if (taken.empty()) return Refusal(Outcome::kRefused, "no column has a name or data");
  std::vector<ColumnName> names;
  names.reserve(taken.size());
  for (const Column& column : taken)
    names.push_back({column.name, column.reasons});
  MakeNamesUnique(names);
  for (std::size_t c = 0; c < taken.size(); ++c) {
    taken[c].name = names[c].name;
    taken[c].reasons = names[c].reasons;
  }
  for (Column& column : taken) {
    const ColumnState& state = columns[column.csvIndex];
    const std::size_t widths[] = {state.textWidth, state.numericWidth, state.groupedWidth,
                                  state.commaWidth};
    column.width = std::max(
        {std::size_t{1}, column.name.size(), widths[static_cast<std::size_t>(column.reading)]});
  }

  // The data set's limits, each with how far the file is over it.
  std::vector<std::string> over;
  if (keptCount > kMaxRecords) {
    const int first = options.rows ? options.rows->first : 1;
    over.push_back("more than " + std::to_string(kMaxRecords) + " records, at most " +
                   std::to_string(kMaxRecords) + ": record " + std::to_string(first + kMaxRecords) +
                   " starts on line " + std::to_string(record201Line));
    over.push_back("take 200 of them with --rows FIRST-LAST, as in --rows " +
                   std::to_string(first) + "-" + std::to_string(first + kMaxRecords - 1));
  }
  std::size_t recordColumns = 0;
  for (const Column& column : taken)
    recordColumns += column.width + 1;
  bool tooWide = recordColumns > static_cast<std::size_t>(RecordWidth);
  bool tooMany = taken.size() > static_cast<std::size_t>(kMaxFileVariables);
  if (tooMany) {
    over.push_back(Count(static_cast<long>(taken.size()), "variable", "variables") + ", at most " +
                   std::to_string(kMaxFileVariables) + " (" +
                   std::to_string(taken.size() - kMaxFileVariables) + " too many)");
  }
  if (tooWide) {
    over.push_back("the variables with a blank after each take " + std::to_string(recordColumns) +
                   " columns of a record, at most " + std::to_string(RecordWidth) + " (" +
                   std::to_string(recordColumns - RecordWidth) + " too many)");
  }
  if (!over.empty()) {
    std::string reason = "too large for a data set:";
    for (const std::string& limit : over)
      reason += "\n  " + limit;
    if (tooWide || tooMany) {
      reason += "\n  choose the columns to take with --columns A,B,C; the columns and widths:\n  ";
      std::string list;
      for (const Column& column : taken) {
        list += (list.empty() ? "" : ", ") + column.header + " " + std::to_string(column.width);
      }
      reason += list;
    }
    return Refusal(Outcome::kRefused, reason);
  }
  // At most 37 columns are taken, so the cells were kept all along.
  assert(keepingCells);

  CsvImport result;
  if (options.columns.empty()) {
    result.emptyColumnsLeftOut = static_cast<int>(columns.size() - taken.size());
  }
  // The data set as Load takes over a file, its records in one text rather than a string each.
  DataSetFileView file;
  file.VariableCount = static_cast<std::int16_t>(taken.size());
  std::int16_t start = 1;
  for (std::size_t c = 0; c < taken.size(); ++c) {
    auto v = c + 1;
    file.VarName[v] = taken[c].name;
    file.VarType[v] = taken[c].reading == Reading::kText ? "String" : "Numeric";
    file.VarWidth[v] = static_cast<std::int16_t>(taken[c].width);
    file.VarFileColumn[v] = start;
    start = static_cast<std::int16_t>(start + taken[c].width + 1);
  }
  constexpr auto kRecordWidth = static_cast<std::size_t>(RecordWidth);
  std::string records(keptRowEnds.size() * kRecordWidth, ' ');
  std::size_t rowStart = 0;
  for (std::size_t rowEnd : keptRowEnds) {
    const std::size_t recordAt = static_cast<std::size_t>(file.RecordLineCount) * kRecordWidth;
    const auto first = keptCells.begin() + static_cast<long>(rowStart);
    const auto last = keptCells.begin() + static_cast<long>(rowEnd);
    rowStart = rowEnd;
    for (std::size_t c = 0; c < taken.size(); ++c) {
      const Column& column = taken[c];
      auto cell = std::find_if(
          first, last, [&](const KeptCell& held) { return held.column == column.csvIndex; });
      if (cell == last) continue;
      // Numbers right-aligned, texts left-aligned, as the field editors store them.
      const bool numeric = column.reading != Reading::kText;
      const std::string_view field = CellField(*cell, keptText, column.reading);
      std::size_t at = recordAt + static_cast<std::size_t>(file.VarFileColumn[c + 1] - 1) +
                       (numeric ? column.width - field.size() : 0);
      std::copy(field.begin(), field.end(), records.begin() + static_cast<long>(at));
    }
    file.RecordLines[++file.RecordLineCount] =
        std::string_view(records).substr(recordAt, kRecordWidth);
  }
  TakeDataSetFile(file, result.data);

  // Each adjustment counted over the columns, the first in the first column that has it.
  auto add = [](ImportAdjustment& into, const Tally& tally, const Column& column) {
    if (tally.count == 0) return;
    if (into.count == 0) {
      into.firstLine = tally.firstLine;
      into.firstVariable = column.name;
    }
    into.count += tally.count;
  };
  for (const Column& column : taken) {
    const ColumnState& state = columns[column.csvIndex];
    switch (column.reading) {
      case Reading::kText:
        add(result.textNumbersRounded, state.textRounded, column);
        add(result.textsCut, state.cut, column);
        break;
      case Reading::kNumber:
        add(result.numbersRounded, state.rounded, column);
        add(result.textsCut, state.cutToNumber, column);
        break;
      case Reading::kGrouped:
        add(result.numbersRounded, state.groupedRounded, column);
        add(result.textsCut, state.cutToNumber, column);
        result.thousands.push_back(column.name);
        break;
      case Reading::kDecimalComma:
        add(result.numbersRounded, state.commaRounded, column);
        result.decimalComma.push_back(column.name);
        if (state.commaGroups) result.thousands.push_back(column.name);
        break;
    }
    add(result.unknownCharacters, state.unknown, column);
    add(result.lineBreaks, state.lineBreaks, column);
    auto finding = [&](const Tally& tally, std::string firstText = "") {
      return ColumnFinding{column.name, tally.count, tally.firstLine, std::move(firstText)};
    };
    if (state.missing.count > 0) result.missing.push_back(finding(state.missing));
    if (column.reading != Reading::kText) continue;
    const int notNumbers = state.notNumbers.count;
    if (notNumbers > 0 && state.numbers > notNumbers) {
      result.notNumbers.push_back(finding(state.notNumbers, state.firstNotNumber));
    }
    if (notNumbers == 0 && state.textNumbers.count > 0) {
      result.quotedNumbers.push_back(finding(state.textNumbers));
    }
  }
  result.emptyRows = {emptyRows.count, emptyRows.firstLine, ""};
  result.shortRows = {shortRows.count, shortRows.firstLine, ""};

  for (const Column& column : taken) {
    if (column.reasons.empty()) continue;
    std::string why;
    for (const std::string& reason : column.reasons)
      why += (why.empty() ? "" : ", ") + reason;
    result.renamed.push_back("'" + column.header + "' -> " + Cp437TextToUtf8(column.name) + " (" +
                             why + ")");
  }
  result.rowsTaken = options.rows;
  result.outcome = Outcome::kImported;
  return result;
}

CsvImporter::CsvImporter(CsvImportOptions options)
    : state_(std::make_unique<State>(std::move(options))) {}

CsvImporter::~CsvImporter() = default;

bool CsvImporter::Add(std::string_view bytes) {
  return state_->Add(bytes);
}

CsvImport CsvImporter::Finish() {
  return state_->Finish();
}

CsvImport ImportCsv(std::string_view bytes, const CsvImportOptions& options) {
  CsvImporter importer(options);
  for (std::size_t at = 0; at < bytes.size(); at += kPartBytes) {
    if (!importer.Add(bytes.substr(at, kPartBytes))) break;
  }
  return importer.Finish();
}

}  // namespace tabulor
