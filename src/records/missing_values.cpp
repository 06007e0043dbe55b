/*
 * Decides which fields and rows an analysis can use and words the notes about what it left out.
 * Single fields are tested in place, without copying the record. A report gathers its counts in
 * LeftOutFields, and RecordsLeftOutOf turns them, with the rows below the first blank one, into
 * notes and counts by name. KeptRecords builds a reduced data set from a list of the rows to keep.
 */
#include "records/missing_values.hpp"

#include <algorithm>
#include <cassert>

#include "records/csv_text.hpp"
#include "text/number_text.hpp"
#include "text/text_functions.hpp"

namespace tabulor {

namespace {

std::string_view FieldView(const DataSet& data, std::int16_t v, std::int16_t r) {
  // The row may lie beyond RecordCount, but the variable must be a defined one, since other slots
  // have no layout to slice by.
  assert(v >= 1 && v <= data.VariableCount && r >= 1 && r <= kMaxRecords);
  return std::string_view(data.RecordTable[r])
      .substr(static_cast<std::size_t>(data.VarStart[v] - 1),
              static_cast<std::size_t>(data.VarWidth[v]));
}

constexpr std::string_view kNote = "Note -- ";

std::string Counted(int count, std::string_view one, std::string_view many) {
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

}  // namespace

std::optional<double> FieldNumber(const DataSet& data, std::int16_t v, std::int16_t r) {
  return CompleteNumber(FieldView(data, v, r));
}

bool IsBlankField(const DataSet& data, std::int16_t v, std::int16_t r) {
  return FieldView(data, v, r).find_first_not_of(' ') == std::string_view::npos;
}

DataSet KeptRecords(const DataSet& data, const std::vector<bool>& keep) {
  assert(keep.size() == static_cast<std::size_t>(data.RecordCount));
  // Starting from a full copy carries the variable table over; only rows, their order and the
  // count are then changed.
  DataSet kept = data;
  // Where every record stays, the copy is the data set itself but for its order: the rows
  // below are blank already, or outside the data set all the same.
  if (std::find(keep.begin(), keep.end(), false) == keep.end()) {
    for (std::int16_t r = 0; r <= kMaxRecords; ++r)
      kept.RowOrder[r] = r;
    return kept;
  }
  std::int16_t count = 0;
  for (std::int16_t r = 1; r <= data.RecordCount; ++r) {
    // keep counts from 0 and rows from 1. With keep = true, false, true, rows 1 and 3 become rows
    // 1 and 2.
    if (keep[static_cast<std::size_t>(r - 1)]) kept.RecordTable[++count] = data.RecordTable[r];
  }
  // The copy still holds the old rows from here down. Left in place, they would be counted as
  // records by CountRecords, which stops only at a blank row.
  for (std::int16_t r = static_cast<std::int16_t>(count + 1); r <= kMaxRecords; ++r)
    kept.RecordTable[r] = BlankRecord;
  // Numbered afresh, so that RestoreRecordOrder on the copy returns to this order; the old numbers
  // belong to rows of the source.
  for (std::int16_t r = 0; r <= kMaxRecords; ++r)
    kept.RowOrder[r] = r;
  kept.RecordCount = count;
  return kept;
}

std::int16_t BlankRowAboveText(const DataSet& data) {
  std::int16_t blankRow = 0;
  for (std::int16_t r = 1; r <= kMaxRecords; ++r) {
    if (data.RecordTable[r] == BlankRecord) {
      // Only the first blank row is remembered: with rows 4 and 5 blank and text in row 6, the
      // result is 4. Blank rows with no text after them give 0.
      if (blankRow == 0) blankRow = r;
    } else if (blankRow != 0) {
      return blankRow;
    }
  }
  return 0;
}

std::int16_t RowsBelowBlank(const DataSet& data) {
  // Row RecordCount + 1 is the first blank row; the records come before it.
  std::int16_t rows = 0;
  // With a full table the start is already past kMaxRecords, so the loop does not run and the
  // result is 0.
  for (int r = data.RecordCount + 2; r <= kMaxRecords; ++r) {
    if (data.RecordTable[static_cast<std::size_t>(r)] != BlankRecord) ++rows;
  }
  return rows;
}

void LeftOutFields::Add(std::int16_t v, int count) {
  if (count == 0) return;
  // A variable counted before is added to in place, which keeps one entry per variable and the
  // order of first counting.
  for (Count& c : counts) {
    if (c.v == v) {
      c.count += count;
      return;
    }
  }
  counts.push_back({v, count});
}

int LeftOutFields::Total() const {
  int total = 0;
  for (const Count& c : counts)
    total += c.count;
  return total;
}

std::string LeftOutNote(const DataSet& data, const LeftOutFields& leftOut, std::string_view why) {
  if (leftOut.counts.empty()) return "";
  const std::size_t n = leftOut.counts.size();
  std::string named;
  for (std::size_t i = 0; i < n; ++i) {
    const LeftOutFields::Count& c = leftOut.counts[i];
    // The last name is joined by "and", the others by commas: "2 A, 1 B and 4 C".
    named += (i == 0       ? ""
              : i + 1 == n ? " and "
                           : ", ") +
             std::to_string(c.count) + " " + RemoveBlanks(data.VarName[c.v]);
  }
  const int total = leftOut.Total();
  const bool one = total == 1;
  std::string note = std::string(kNote) + named + (one ? " field is " : " fields are ") +
                     std::string(why) + "; left out.";
  // Too long for the row, the names give way to totals: "Note -- 40 fields of 3 variables are
  // blank; left out."
  if (note.size() <= 80) return note;
  return std::string(kNote) + Counted(total, "field", "fields") + " of " +
         Counted(static_cast<int>(n), "variable", "variables") + " are " + std::string(why) +
         "; left out.";
}

std::string RowsBelowBlankNote(const DataSet& data) {
  if (RowsBelowBlank(data) == 0) return "";
  return std::string(kNote) + "Rows below blank row " + std::to_string(data.RecordCount + 1) +
         " are outside the data set: not analyzed.";
}

RecordsLeftOut RecordsLeftOutOf(const DataSet& data, const LeftOutFields& fields,
                                std::string_view why) {
  RecordsLeftOut leftOut;
  leftOut.fields = fields;
  // An empty note is not stored, so notes holds only lines that have something to say.
  if (std::string note = LeftOutNote(data, fields, why); !note.empty())
    leftOut.notes.push_back(note);
  leftOut.rowsBelowBlank = RowsBelowBlank(data);
  if (leftOut.rowsBelowBlank > 0) leftOut.notes.push_back(RowsBelowBlankNote(data));
  // The names are converted to UTF-8 here, while the notes above keep them in the bytes of the
  // variable table.
  for (const LeftOutFields::Count& c : fields.counts)
    leftOut.byName.emplace_back(Cp437TextToUtf8(RemoveBlanks(data.VarName[c.v])), c.count);
  return leftOut;
}

std::string NoNumbersReason(const DataSet& data, std::int16_t v) {
  return RemoveBlanks(data.VarName[v]) + " has no numbers to analyze.";
}

}  // namespace tabulor
