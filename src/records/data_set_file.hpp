#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "records/data_set.hpp"

namespace tabulor {

inline constexpr std::size_t kFileLinePiece = 128;
// Every defined variable with its separator fits the 75 columns only up to this count.
inline constexpr std::int16_t kMaxFileVariables = 37;
inline constexpr std::int16_t kMaxVariableWidth = 10;

// Takes the lines of a data set file one by one: carriage return, line feed and the pair all end
// a line, empty lines are skipped, and a longer line comes in pieces of 128 characters.
class FileLineReader {
 public:
  explicit FileLineReader(std::string_view bytes) : bytes_(bytes) {}

  // The next non-empty line or piece of a line, a view of the bytes; false at the end of the file.
  bool ReadFileLine(std::string_view& line);
  // The line of the file (counted from 1, every line end counts) where the last piece starts.
  int LineNumber() const { return lineNumber_; }
  // The last piece was cut at 128 characters: its line goes on in the next piece.
  bool Split() const { return split_; }
  // The first control code other than a line end in the last piece, or -1: a tab or such would
  // shift or hide the columns, and no field editor can type one.
  int ControlCode() const { return controlCode_; }

 private:
  void SkipLineEnd();

  std::string_view bytes_;
  std::size_t position_ = 0;
  int physicalLine_ = 1;
  int lineNumber_ = 0;
  bool split_ = false;
  int controlCode_ = -1;
};

// A data set file as Load takes it over: the variables found on the widths line and the record
// lines. Tables count from 1.
template <typename Line>
struct BasicDataSetFile {
  std::int16_t VariableCount = 0;
  std::array<std::string, kMaxVariables + 2> VarName;  // blanks removed, as in the file
  std::array<std::string, kMaxVariables + 2> VarType;  // "Numeric" or "String"
  std::array<std::int16_t, kMaxVariables + 2> VarWidth{};
  std::array<std::int16_t, kMaxVariables + 2> VarFileColumn{};
  std::int16_t RecordLineCount = 0;
  std::array<Line, kMaxRecords + 1> RecordLines;
};
// Record lines padded to 75 characters.
using DataSetFile = BasicDataSetFile<std::string>;
// Record lines as they stand in the bytes checked, cut at 75 characters, not padded: no copy of
// them is made, and they are good only while those bytes are.
using DataSetFileView = BasicDataSetFile<std::string_view>;

// The result of checking a whole file: refusal is empty when the file can be taken faithfully;
// otherwise it says why not, and line is where (0 when the fault is the file as a whole).
template <typename Line>
struct BasicDataSetFileCheck {
  std::string refusal;
  int line = 0;
  BasicDataSetFile<Line> file;
};
using DataSetFileCheck = BasicDataSetFileCheck<std::string>;
using DataSetFileViewCheck = BasicDataSetFileCheck<std::string_view>;

// The bytes Save writes: three header lines, then records 1 to RecordCount, each line ended by
// CR LF.
std::string FormatDataSetFile(const DataSet& data);
// Reads and checks every line of the file before anything is taken over.
DataSetFileCheck CheckDataSetFile(std::string_view bytes);
// The same check, the record lines left where they are in bytes, which must outlive the result.
DataSetFileViewCheck CheckDataSetFileInPlace(std::string_view bytes);
DataSetFileViewCheck CheckDataSetFileInPlace(std::string&& bytes) = delete;
// Fills the variable table and the records of a cleared data set from a checked file: VarStart
// by the layout rule, names centred, RecordCount counted.
void TakeDataSetFile(const DataSetFile& file, DataSet& data);
void TakeDataSetFile(const DataSetFileView& file, DataSet& data);

}  // namespace tabulor
