// Random bytes as a CSV file. The import must never crash; it must give the same outcome however
// the file comes in parts; its messages may hold no control code but line breaks, whatever the
// file holds; and a data set it builds must come back the same through export and import. The
// first byte chooses the delimiter and the size of the parts.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "records/csv_export.hpp"
#include "records/csv_import.hpp"
#include "records/data_set_file.hpp"

namespace {

using tabulor::CsvImport;
using tabulor::DataSet;

bool SameDataSet(const DataSet& a, const DataSet& b) {
  if (a.VariableCount != b.VariableCount || a.RecordCount != b.RecordCount) return false;
  for (std::int16_t v = 1; v <= a.VariableCount + 1; ++v) {
    if (a.VarName[v] != b.VarName[v] || a.VarType[v] != b.VarType[v] ||
        a.VarWidth[v] != b.VarWidth[v] || a.VarStart[v] != b.VarStart[v]) {
      return false;
    }
  }
  for (std::int16_t r = 1; r <= tabulor::kMaxRecords; ++r) {
    if (a.RecordTable[r] != b.RecordTable[r]) return false;
  }
  return true;
}

bool SameAdjustment(const tabulor::ImportAdjustment& a, const tabulor::ImportAdjustment& b) {
  return a.count == b.count && a.firstLine == b.firstLine && a.firstVariable == b.firstVariable;
}

bool SameImport(const CsvImport& a, const CsvImport& b) {
  return a.outcome == b.outcome && a.refusal == b.refusal && a.line == b.line &&
         SameDataSet(a.data, b.data) && a.renamed == b.renamed &&
         SameAdjustment(a.numbersRounded, b.numbersRounded) &&
         SameAdjustment(a.textsCut, b.textsCut) &&
         SameAdjustment(a.unknownCharacters, b.unknownCharacters) &&
         SameAdjustment(a.lineBreaks, b.lineBreaks) &&
         SameAdjustment(a.emptyNumbers, b.emptyNumbers) &&
         SameAdjustment(a.emptyRows, b.emptyRows) && SameAdjustment(a.shortRows, b.shortRows) &&
         a.emptyColumnsLeftOut == b.emptyColumnsLeftOut;
}

// No byte that a terminal obeys: C0 codes but the line feed, DEL, and C1 (U+0080 to U+009F).
bool Showable(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    auto byte = static_cast<unsigned char>(text[i]);
    if ((byte < 0x20 && byte != '\n') || byte == 0x7f) return false;
    if (byte == 0xc2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
        static_cast<unsigned char>(text[i + 1]) <= 0x9f) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tabulor;
  if (size == 0) return 0;
  static constexpr char kDelimiters[] = {',', ';', '\t', ' '};
  const CsvImportOptions options{.delimiter = kDelimiters[data[0] & 3], .columns = {}};
  const std::size_t partSize = 1 + (data[0] >> 2);
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

  CsvImport whole = ImportCsv(bytes, options);
  CsvImporter importer(options);
  for (std::size_t at = 0; at < bytes.size(); at += partSize) {
    if (!importer.Add(bytes.substr(at, partSize))) break;
  }
  if (!SameImport(whole, importer.Finish())) __builtin_trap();

  if (!Showable(whole.refusal)) __builtin_trap();
  if (whole.outcome != CsvImport::Outcome::kImported) return 0;
  for (const std::string& line : ImportSummary(whole)) {
    if (!Showable(line) || line.find('\n') != std::string::npos) __builtin_trap();
  }
  // What import builds, Load takes.
  const std::string file = FormatDataSetFile(whole.data);
  if (!CheckDataSetFile(file).refusal.empty()) __builtin_trap();

  // Import, export, import: the same data set.
  CsvImport again = ImportCsv(ExportCsv(whole.data), CsvImportOptions{});
  if (again.outcome != CsvImport::Outcome::kImported) __builtin_trap();
  if (!SameDataSet(whole.data, again.data)) __builtin_trap();
  if (!again.renamed.empty() || again.numbersRounded.count != 0 || again.textsCut.count != 0 ||
      again.unknownCharacters.count != 0) {
    __builtin_trap();
  }
  return 0;
}
