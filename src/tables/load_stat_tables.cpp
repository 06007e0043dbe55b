/*
 * Turns the text of four critical-value files into the arrays that the p lookups index. For each
 * file LoadStatTables fetches the bytes, has the reader for that layout cut items into fixed
 * columns and write them straight into the shared StatTables, and keeps the result only if the
 * reader's checks pass. A failed reader may leave its arrays half filled, so the loader empties
 * them. F1.Tbl has to come before F5.Tbl, whose d.f. are compared with those already stored.
 */
#include "tables/load_stat_tables.hpp"

#include <cmath>
#include <optional>
#include <string_view>

#include "tables/table_items.hpp"

namespace tabulor {

namespace {

// Each count is one less than the matching array dimension in StatTables, because element 0 stays
// unused. The lookups carry the same sizes as numbers of their own, so both have to change
// together.
constexpr int kTRows = 34;
constexpr int kTLevels = 7;
constexpr int kFRows = 33;
constexpr int kFColumns = 13;
constexpr int kChiSqrRows = 30;
constexpr int kChiSqrLevels = 5;

// The first directory that yields the file decides: if its contents later fail a check, the
// remaining directories are not tried.
std::optional<std::string> ReadTableFile(FileStore& files,
                                         const std::vector<std::string>& directories,
                                         const std::string& name) {
  for (const std::string& directory : directories) {
    std::string path = directory;
    if (!path.empty()) {
      path += '/';
    }
    path += name;
    if (auto bytes = files.ReadWhole(path)) {
      return bytes;
    }
  }
  return std::nullopt;
}

// Equal neighbours fail as well: the d.f. lookups choose between two adjacent entries that enclose
// a d.f. and rely on a sorted list without repeats.
template <std::size_t N>
bool StrictlyAscending(const std::array<std::int16_t, N>& values, int count) {
  for (int i = 1; i < count; ++i) {
    if (!(values[i] < values[i + 1])) {
      return false;
    }
  }
  return true;
}

// The lookups search each row for the bracket of a statistic, so the values must rise along it.
template <std::size_t Columns, std::size_t Rows>
bool RowsRise(const std::array<std::array<double, Rows>, Columns>& table, int levels, int rows) {
  for (int i = 1; i <= rows; ++i) {
    for (int j = 1; j < levels; ++j) {
      if (!(table[j][i] < table[j + 1][i])) {
        return false;
      }
    }
  }
  return true;
}

// RowsRise turns away NaN, since no comparison with it holds, but would accept an infinity in the
// last level, so finiteness has its own test.
template <std::size_t Columns, std::size_t Rows>
bool AllFinite(const std::array<std::array<double, Rows>, Columns>& table, int columns, int rows) {
  for (int j = 1; j <= columns; ++j) {
    for (int i = 1; i <= rows; ++i) {
      if (!std::isfinite(table[j][i])) {
        return false;
      }
    }
  }
  return true;
}

bool ReadTTable(StatTables& tables, std::string_view bytes) {
  TableItemReader reader(bytes);
  const std::optional<std::string_view> oneTailHeader = reader.NextItem();
  const std::optional<std::string_view> twoTailHeader = reader.NextItem();
  if (!oneTailHeader || !twoTailHeader) {
    return false;
  }
  for (int j = 1; j <= kTLevels; ++j) {
    // Columns 4-10 for j = 1 up to 46-52 for j = 7, the same places as the critical values below,
    // so each label belongs to the values under it.
    tables.TOneTailLabel[j] = LabelField(*oneTailHeader, 7 * j - 3, 7);
    tables.TTwoTailLabel[j] = LabelField(*twoTailHeader, 7 * j - 3, 7);
  }
  for (int i = 1; i <= kTRows; ++i) {
    const std::optional<std::string_view> item = reader.NextItem();
    if (!item) {
      return false;
    }
    const std::optional<std::int16_t> df = DfField(*item, 1, 3);
    if (!df) {
      return false;
    }
    tables.TTableDf[i] = *df;
    for (int j = 1; j <= kTLevels; ++j) {
      // A field past the end of a short item reads as 0, which RowsRise rejects when it follows a
      // positive value.
      tables.TTable[j][i] = NumericField(*item, 7 * j - 3, 7);
    }
  }
  return StrictlyAscending(tables.TTableDf, kTRows) && AllFinite(tables.TTable, kTLevels, kTRows) &&
         RowsRise(tables.TTable, kTLevels, kTRows);
}

// The rows of an F table file: the denominator d.f. (columns 2-4) and the 13 critical values.
bool ReadFRows(TableItemReader& reader, std::array<std::int16_t, 34>& denominatorDf,
               std::array<std::array<double, 34>, 14>& table) {
  for (int i = 1; i <= kFRows; ++i) {
    const std::optional<std::string_view> item = reader.NextItem();
    if (!item) {
      return false;
    }
    const std::optional<std::int16_t> df = DfField(*item, 2, 3);
    if (!df) {
      return false;
    }
    denominatorDf[i] = *df;
    for (int j = 1; j <= kFColumns; ++j) {
      // Columns 5-12 for j = 1 up to 101-108 for j = 13, matching the numerator d.f. in
      // ReadFHeader.
      table[j][i] = NumericField(*item, 8 * j - 3, 8);
    }
  }
  // No test for rising rows here: FTestText compares F with a single cell of each table and
  // searches no row.
  return AllFinite(table, kFColumns, kFRows);
}

bool ReadFHeader(TableItemReader& reader, std::array<std::int16_t, 14>& numeratorDf) {
  const std::optional<std::string_view> item = reader.NextItem();
  if (!item) {
    return false;
  }
  for (int j = 1; j <= kFColumns; ++j) {
    const std::optional<std::int16_t> df = DfField(*item, 8 * j - 3, 8);
    if (!df) {
      return false;
    }
    numeratorDf[j] = *df;
  }
  return true;
}

// The order of the && terms matters: header and rows come from one reader that only moves forward,
// and the d.f. lists can be tested only after both are read.
bool ReadF1Table(StatTables& tables, std::string_view bytes) {
  TableItemReader reader(bytes);
  return ReadFHeader(reader, tables.FTableNumDf) &&
         ReadFRows(reader, tables.FTableDenDf, tables.F1Table) &&
         StrictlyAscending(tables.FTableNumDf, kFColumns) &&
         StrictlyAscending(tables.FTableDenDf, kFRows);
}

// The d.f. of F5.Tbl are not used, but they must be those of F1.Tbl, or its values would be
// read for the wrong cells.
bool ReadF5Table(StatTables& tables, std::string_view bytes) {
  TableItemReader reader(bytes);
  std::array<std::int16_t, 14> numeratorDf{};
  std::array<std::int16_t, 34> denominatorDf{};
  if (!ReadFHeader(reader, numeratorDf) || !ReadFRows(reader, denominatorDf, tables.F5Table)) {
    return false;
  }
  // Without a usable F1.Tbl there is nothing to compare with. The values are then accepted, but
  // FTestText gives no judgement unless both tables are loaded.
  return !tables.f1Loaded ||
         (numeratorDf == tables.FTableNumDf && denominatorDf == tables.FTableDenDf);
}

bool ReadChiSqrTable(StatTables& tables, std::string_view bytes) {
  TableItemReader reader(bytes);
  const std::optional<std::string_view> header = reader.NextItem();
  if (!header) {
    return false;
  }
  for (int j = 1; j <= kChiSqrLevels; ++j) {
    tables.ChiSqrLabel[j] = LabelField(*header, 6 * j - 5, 5);
  }
  for (int i = 1; i <= kChiSqrRows; ++i) {
    const std::optional<std::string_view> item = reader.NextItem();
    if (!item) {
      return false;
    }
    for (int j = 1; j <= kChiSqrLevels; ++j) {
      // Fields are 5 wide and start every 6 columns: 1-5, 7-11, up to 25-29. No d.f. is read; item
      // i after the header is taken as the row of d.f. i, so the order of the lines counts.
      tables.ChiSqrTable[j][i] = NumericField(*item, 6 * j - 5, 5);
    }
  }
  return AllFinite(tables.ChiSqrTable, kChiSqrLevels, kChiSqrRows) &&
         RowsRise(tables.ChiSqrTable, kChiSqrLevels, kChiSqrRows);
}

}  // namespace

void LoadStatTables(StatTables& tables, FileStore& files,
                    const std::vector<std::string>& directories) {
  std::string unusable;
  // A table that is missing, short or unusable is left empty: its tests then say that they
  // cannot be judged instead of reading brackets from a part of a file.
  auto load = [&](const std::string& name, bool (*read)(StatTables&, std::string_view),
                  auto clear) {
    const std::optional<std::string> bytes = ReadTableFile(files, directories, name);
    if (bytes && read(tables, *bytes)) {
      return true;
    }
    clear();
    unusable += (unusable.empty() ? "" : ", ") + name;
    return false;
  };

  tables.tLoaded = load("T.Tbl", ReadTTable, [&] {
    tables.TTable = {};
    tables.TTableDf = {};
    tables.TOneTailLabel = {};
    tables.TTwoTailLabel = {};
  });
  tables.f1Loaded = load("F1.Tbl", ReadF1Table, [&] {
    tables.F1Table = {};
    tables.FTableNumDf = {};
    tables.FTableDenDf = {};
  });
  tables.f5Loaded = load("F5.Tbl", ReadF5Table, [&] { tables.F5Table = {}; });
  tables.chiSqrLoaded = load("ChiSqr.Tbl", ReadChiSqrTable, [&] {
    tables.ChiSqrTable = {};
    tables.ChiSqrLabel = {};
  });

  tables.loadProblem.clear();
  if (!unusable.empty()) {
    // Names are joined with ", ", so a comma means at least two: with both F tables unusable the
    // list reads "F1.Tbl, F5.Tbl".
    const bool several = unusable.find(',') != std::string::npos;
    tables.loadProblem = std::string("Error -- table file") + (several ? "s" : "") +
                         " missing or unusable: " + unusable + ".";
  }
}

}  // namespace tabulor
