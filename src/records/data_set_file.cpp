#include "records/data_set_file.hpp"

#include <cassert>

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

DataSetFileCheck Refuse(int line, std::string reason) {
  DataSetFileCheck check;
  check.refusal = std::move(reason);
  check.line = line;
  return check;
}

// A piece the file cannot be taken with, or "".
std::string PieceFault(const FileLineReader& reader, const std::string& piece) {
  if (reader.Split()) return "line over 128 characters";
  for (char c : piece) {
    if (IsControlCode(c)) {
      return "control code" + NumberToText(static_cast<int>(static_cast<unsigned char>(c)));
    }
  }
  return "";
}

// Every run of dashes on the widths line is one variable: its width is the run's length and its
// file column is where the run starts, provided a blank (or the start of the line) precedes it.
void FindVariables(std::string_view widthsLine, DataSetFile& file) {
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

bool FileLineReader::ReadFileLine(std::string& line) {
  line.clear();
  split_ = false;
  // Line ends before any character are skipped without counting against the 128, so that empty
  // lines are skipped entirely however many there are.
  while (position_ < bytes_.size() && IsLineEnd(bytes_[position_])) {
    SkipLineEnd();
  }
  if (position_ == bytes_.size()) return false;
  lineNumber_ = physicalLine_;
  while (position_ < bytes_.size() && line.size() < kFileLinePiece) {
    char c = bytes_[position_];
    if (IsLineEnd(c)) {
      SkipLineEnd();
      return true;
    }
    line += c;
    ++position_;
  }
  split_ = position_ < bytes_.size() && !IsLineEnd(bytes_[position_]);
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

DataSetFileCheck CheckDataSetFile(std::string_view bytes) {
  FileLineReader reader(bytes);
  std::string piece;

  // The three header lines; a missing one reads as empty.
  std::array<std::string, 4> header;
  std::array<int, 4> headerLine{};
  for (std::size_t h = 1; h <= 3; ++h) {
    if (!reader.ReadFileLine(piece)) break;
    if (std::string fault = PieceFault(reader, piece); !fault.empty()) {
      return Refuse(reader.LineNumber(), fault);
    }
    header[h] = piece;
    headerLine[h] = reader.LineNumber();
  }
  const std::string& typesLine = header[1];
  const std::string& namesLine = header[2];
  const std::string& widthsLine = header[3];

  DataSetFileCheck check;
  DataSetFile& file = check.file;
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

  while (reader.ReadFileLine(piece)) {
    if (std::string fault = PieceFault(reader, piece); !fault.empty()) {
      return Refuse(reader.LineNumber(), fault);
    }
    if (file.RecordLineCount == kMaxRecords) {
      return Refuse(reader.LineNumber(), "more than 200 records");
    }
    // Blanks beyond column 75 carry nothing; any other character there would be lost.
    if (piece.size() > RecordWidth &&
        piece.find_first_not_of(' ', static_cast<std::size_t>(RecordWidth)) != std::string::npos) {
      return Refuse(reader.LineNumber(), "record beyond column 75");
    }
    piece.resize(static_cast<std::size_t>(RecordWidth), ' ');
    file.RecordLines[++file.RecordLineCount] = piece;
  }
  return check;
}

void TakeDataSetFile(const DataSetFile& file, DataSet& data) {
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
  for (std::int16_t r = 1; r <= file.RecordLineCount; ++r) {
    data.RecordTable[r] = file.RecordLines[r];
  }
  CountRecords(data);
}

}  // namespace tabulor
