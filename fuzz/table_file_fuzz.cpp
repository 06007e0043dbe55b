// Random bytes as the four table files: loading must not fail, and every lookup afterwards
// must give a text, whatever the tables hold. The input is split at NUL bytes into T.Tbl,
// F1.Tbl, F5.Tbl and ChiSqr.Tbl; a file without its part is missing.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "platform/memory_file_store.hpp"
#include "tables/critical_values.hpp"
#include "tables/load_stat_tables.hpp"
#include "tables/t_probability.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tabulor;
  std::string_view input(reinterpret_cast<const char*>(data), size);
  MemoryFileStore files;
  const char* names[] = {"T.Tbl", "F1.Tbl", "F5.Tbl", "ChiSqr.Tbl"};
  for (const char* name : names) {
    if (input.empty()) break;
    const std::size_t end = input.find('\0');
    files.files[name] = std::string(input.substr(0, end));
    input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
  }

  StatTables tables;
  LoadStatTables(tables, files, {""});
  if (tables.loadProblem.size() > 80) __builtin_trap();

  const std::int16_t dfs[] = {-32768, -1, 0, 1, 2, 3, 31, 35, 50, 120, 999, 1000, 32767};
  const double values[] = {0.0,
                           1.5,
                           -4.0,
                           1e300,
                           std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()};
  for (std::int16_t df : dfs) {
    for (double value : values) {
      const TProbabilityTexts t = LookUpTProbability(tables, df, value);
      if (t.oneTail.empty() || t.twoTail.empty()) __builtin_trap();
      if (ChiSquareText(tables, df, value).empty()) __builtin_trap();
      if (FTestText(tables, value, df, df).text.empty()) __builtin_trap();
    }
  }
  return 0;
}
