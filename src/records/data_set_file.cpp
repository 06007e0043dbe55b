#include "records/data_set_file.hpp"

#include <cassert>
#include <cstring>

#include "records/field_access.hpp"
#include "text/number_text.hpp"
#include "text/text_functions.hpp"

namespace tabulor {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

bool IsLineEnd(char c) {
  return c == '\r' || c == '\n';
}

// Tabs and other control codes would shift or hide the columns; no field editor can type them.
bool IsControlCode(char c) {
  auto code = static_cast<unsigned char>(c);
  return code < 32 || code == 127;
}

// The characters of line from column start (1-based) on, at most width of them.
std::string_view Columns(std::string_view line, std::int16_t start, std::int16_t width) {
  auto first = static_cast<std::size_t>(start - 1);
  if (start < 1 || first >= line.size()) return {};
  return line.substr(first, static_cast<std::size_t>(width));
}

DataSetFileViewCheck Refuse(int line, std::string reason) {
  DataSetFileViewCheck check;
  check.refusal = std::move(reason);
  check.line = line;
  return check;
}

// Where the first control code (a line end among them) of text is, or its size. Eight bytes at
// a time, as this is the one look at every byte of the file: a word holds one when a byte of it
// below 32 borrows into its high bit, or one equal to 127 does once the xor has made it 0; ~word
// leaves out the bytes from 128 up.
std::size_t FirstControlCode(std::string_view text) {
  constexpr std::uint64_t kOnes = 0x0101010101010101;
  constexpr std::uint64_t kHighBits = kOnes * 0x80;
  std::size_t i = 0;
  for (; i + sizeof(std::uint64_t) <= text.size(); i += sizeof(std::uint64_t)) {
    std::uint64_t word = 0;
    std::memcpy(&word, text.data() + i, sizeof word);
    const std::uint64_t deleteZeroed = word ^ (kOnes * 127);
    if ((((word - kOnes * 32) & ~word) | ((deleteZeroed - kOnes) & ~deleteZeroed)) & kHighBits) {
      break;
    }
  }
  while (i < text.size() && !IsControlCode(text[i]))
    ++i;
  return i;
}

// A piece the file cannot be taken with, or "".
std::string PieceFault(const FileLineReader& reader) {
  if (reader.Split()) return "line over 128 characters";
  if (reader.ControlCode() >= 0) return "control code" + NumberToText(reader.ControlCode());
  return "";
}

// Every run of dashes on the widths line is one variable: its width is the run's length and its
// file column is where the run starts, provided a blank (or the start of the line) precedes it.
void FindVariables(std::string_view widthsLine, DataSetFileView& file) {
  std::size_t p = 0;
  for (std::int16_t v = 1; v <= kMaxVariables; ++v) {
    bool searching = true;
    for (;;) {
      ++p;
      if (p > widthsLine.size()) return;
      if (widthsLine[p - 1] != '-') {
        if (searching) continue;
        break;
      }
      if (p == 1 || widthsLine[p - 2] == ' ') file.VarFileColumn[v] = static_cast<std::int16_t>(p);
      ++file.VarWidth[v];
      searching = false;
    }
  }
}

}  // namespace

void FileLineReader::SkipLineEnd() {
  if (bytes_[position_] == '\r' && position_ + 1 < bytes_.size() && bytes_[position_ + 1] == '\n') {
    ++position_;
  }
  ++position_;
  ++physicalLine_;
}

bool FileLineReader::ReadFileLine(std::string_view& line) {
  split_ = false;
  controlCode_ = -1;
  // Line ends before any character are skipped without counting against the 128, so that empty
  // lines are skipped entirely however many there are.
  while (position_ < bytes_.size() && IsLineEnd(bytes_[position_])) {
    SkipLineEnd();
  }
  line = {};
  if (position_ == bytes_.size()) return false;
  lineNumber_ = physicalLine_;
  const std::string_view window = bytes_.substr(position_, kFileLinePiece);
  std::size_t end = FirstControlCode(window);
  if (end < window.size() && !IsLineEnd(window[end])) {
    controlCode_ = static_cast<unsigned char>(window[end]);
    end = window.find_first_of("\r\n", end);
    if (end == std::string_view::npos) end = window.size();
  }
  line = window.substr(0, end);
  position_ += end;
  if (end < window.size()) {
    SkipLineEnd();
  } else {
    split_ = position_ < bytes_.size() && !IsLineEnd(bytes_[position_]);
  }
  return true;
}

std::string FormatDataSetFile(const DataSet& data) {
  std::string typesLine;
  std::string namesLine;
  std::string widthsLine;
  for (std::int16_t v = 1; v <= data.VariableCount; ++v) {
    std::int16_t width = data.VarWidth[v];
    std::string letter = IsNumeric(data, v) ? "N" : "T";
    PadRight(width, letter);
    typesLine += letter + " ";
    std::string name = RemoveBlanks(data.VarName[v]);
    PadRight(width, name);
    namesLine += name + " ";
    widthsLine += std::string(static_cast<std::size_t>(width), '-') + " ";
  }
  assert(data.VariableCount == 0 ||
         widthsLine.size() == static_cast<std::size_t>(data.VarStart[data.VariableCount] +
                                                       data.VarWidth[data.VariableCount]));

  std::string bytes;
  bytes.reserve(3 * (widthsLine.size() + 2) +
                static_cast<std::size_t>(data.RecordCount) * (RecordWidth + 2));
  for (const std::string* line : {&typesLine, &namesLine, &widthsLine}) {
    bytes += *line;
    bytes += kLineEnd;
  }
  for (std::int16_t r = 1; r <= data.RecordCount; ++r) {
    bytes += data.RecordTable[r];
    bytes += kLineEnd;
  }
  return bytes;
}

DataSetFileViewCheck CheckDataSetFileInPlace(std::string_view bytes) {
  FileLineReader reader(bytes);
  std::string_view piece;

  // The three header lines; a missing one reads as empty.
  std::array<std::string_view, 4> header;
  std::array<int, 4> headerLine{};
  for (std::size_t h = 1; h <= 3; ++h) {
    if (!reader.ReadFileLine(piece)) break;
    if (std::string fault = PieceFault(reader); !fault.empty()) {
      return Refuse(reader.LineNumber(), fault);
    }
    header[h] = piece;
    headerLine[h] = reader.LineNumber();
  }
  const std::string_view typesLine = header[1];
  const std::string_view namesLine = header[2];
  const std::string_view widthsLine = header[3];

  DataSetFileViewCheck check;
  DataSetFileView& file = check.file;
  FindVariables(widthsLine, file);
  std::int16_t count = 0;
  while (count < kMaxVariables && file.VarWidth[count + 1] != 0) {
    ++count;
  }
  if (count == 0) return Refuse(headerLine[3], "no variables");
  if (count > kMaxFileVariables) return Refuse(headerLine[3], "more than 37 variables");
  file.VariableCount = count;

  // The widths line first: its faults make the other two lines meaningless.
  std::int16_t start = 1;
  for (std::int16_t v = 1; v <= count; ++v) {
    std::int16_t width = file.VarWidth[v];
    if (file.VarFileColumn[v] == 0) return Refuse(headerLine[3], "no blank before dashes");
    if (width > kMaxVariableWidth) return Refuse(headerLine[3], "width over 10");
    if (start + width > RecordWidth) return Refuse(headerLine[3], "layout wider than 75");
    start = static_cast<std::int16_t>(start + width + 1);
  }
  for (std::int16_t v = 1; v <= count; ++v) {
    std::int16_t column = file.VarFileColumn[v];
    std::int16_t width = file.VarWidth[v];
    std::string letter = UpperCase(RemoveBlanks(Columns(typesLine, column, width)));
    if (letter == "N") {
      file.VarType[v] = "Numeric";
    } else if (letter == "T") {
      file.VarType[v] = "String";
    } else {
      return Refuse(headerLine[1], "type letter not N or T");
    }
    file.VarName[v] = RemoveBlanks(Columns(namesLine, column, width));
  }

  constexpr auto kRecordWidth = static_cast<std::size_t>(RecordWidth);
  while (reader.ReadFileLine(piece)) {
    if (std::string fault = PieceFault(reader); !fault.empty()) {
      return Refuse(reader.LineNumber(), fault);
    }
    if (file.RecordLineCount == kMaxRecords) {
      return Refuse(reader.LineNumber(), "more than 200 records");
    }
    // Blanks beyond column 75 carry nothing; any other character there would be lost.
    if (piece.size() > kRecordWidth &&
        piece.find_first_not_of(' ', kRecordWidth) != std::string_view::npos) {
      return Refuse(reader.LineNumber(), "record beyond column 75");
    }
    file.RecordLines[++file.RecordLineCount] = piece.substr(0, kRecordWidth);
  }
  return check;
}

DataSetFileCheck CheckDataSetFile(std::string_view bytes) {
  DataSetFileViewCheck inPlace = CheckDataSetFileInPlace(bytes);
  DataSetFileCheck check;
  check.refusal = std::move(inPlace.refusal);
  check.line = inPlace.line;
  if (!check.refusal.empty()) return check;
  const DataSetFileView& from = inPlace.file;
  DataSetFile& file = check.file;
  file.VariableCount = from.VariableCount;
  file.VarName = from.VarName;
  file.VarType = from.VarType;
  file.VarWidth = from.VarWidth;
  file.VarFileColumn = from.VarFileColumn;
  file.RecordLineCount = from.RecordLineCount;
  for (std::int16_t r = 1; r <= from.RecordLineCount; ++r) {
    file.RecordLines[r] = from.RecordLines[r];
    file.RecordLines[r].resize(static_cast<std::size_t>(RecordWidth), ' ');
  }
  return check;
}

namespace {

template <typename Line>
void TakeLines(const BasicDataSetFile<Line>& file, DataSet& data) {
  data.VariableCount = file.VariableCount;
  for (std::int16_t v = 1; v <= file.VariableCount; ++v) {
    data.VarWidth[v] = file.VarWidth[v];
  }
  for (std::int16_t v = 1; v <= file.VariableCount + 1; ++v) {
    data.VarStart[v] = static_cast<std::int16_t>(data.VarStart[v - 1] + data.VarWidth[v - 1] + 1);
  }
  for (std::int16_t v = 1; v <= file.VariableCount; ++v) {
    data.VarType[v] = file.VarType[v];
    std::string name = file.VarName[v];
    CentreName(data.VarWidth[v], name);
    data.VarName[v] = name;
  }
  // Into the records' own 75 characters: no new string per record.
  for (std::int16_t r = 1; r <= file.RecordLineCount; ++r) {
    std::string& record = data.RecordTable[r];
    record.assign(file.RecordLines[r]);
    record.resize(static_cast<std::size_t>(RecordWidth), ' ');
  }
  CountRecords(data);
}

}  // namespace

void TakeDataSetFile(const DataSetFile& file, DataSet& data) {
  TakeLines(file, data);
}

void TakeDataSetFile(const DataSetFileView& file, DataSet& data) {
  TakeLines(file, data);
}

}  // namespace tabulor
