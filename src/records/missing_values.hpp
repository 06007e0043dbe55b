#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "records/data_set.hpp"

namespace tabulor {

// A field that an analysis reads as a number is missing when its text, blanks aside, is empty
// or is not a number in full ("NA", "n/a", "12%", "1,5", "12ab"): the import's test of a
// complete number (IsCompleteNumber) decides. Every analysis leaves a missing field out; none
// reads it as 0.
std::optional<double> FieldNumber(const DataSet& data, std::int16_t v, std::int16_t r);
// Whether the field holds nothing but blanks: a blank group or category field.
bool IsBlankField(const DataSet& data, std::int16_t v, std::int16_t r);

// A copy of the data set whose records (RecordCount of them) are, in their order, those of rows
// 1 to RecordCount for which keep[r - 1] is true.
DataSet KeptRecords(const DataSet& data, const std::vector<bool>& keep);

// Rows below the first blank row are outside the data set: Save does not write them, and the
// analyses do not read them. The number of that blank row when a row below it holds text, else 0.
std::int16_t BlankRowAboveText(const DataSet& data);

// The fields one report left out, variable by variable, in the order it first counted them.
struct LeftOutFields {
  struct Count {
    std::int16_t v = 0;
    int count = 0;
  };
  std::vector<Count> counts;  // each count above 0

  // Adds count fields of v; 0 adds nothing.
  void Add(std::int16_t v, int count);
  int Total() const;
};

// Why a field was left out, as the note says it.
inline constexpr std::string_view kBlankOrNotANumber = "blank or not a number";
inline constexpr std::string_view kBlank = "blank";

// What row 3 says of the fields left out, within 80 columns, naming each variable and its count
// while they fit ("Note -- 37 Ozone fields are blank or not a number; left out."), else the
// total; "" when none was left out.
std::string LeftOutNote(const DataSet& data, const LeftOutFields& leftOut, std::string_view why);
// The rows below the first blank row (row RecordCount + 1) that hold text, and what row 3 says
// of them; "" when there are none.
std::int16_t RowsBelowBlank(const DataSet& data);
std::string RowsBelowBlankNote(const DataSet& data);

// What a report's records left out, as row 3 and the figures as data tell it.
struct RecordsLeftOut {
  LeftOutFields fields;
  // Row 3's notes that apply, in this order: the fields left out, then the rows outside the
  // data set.
  std::vector<std::string> notes;
  std::vector<std::pair<std::string, int>> byName;  // the counts by name, blanks removed, UTF-8
  std::int16_t rowsBelowBlank = 0;                  // rows that hold text below the first blank
};
RecordsLeftOut RecordsLeftOutOf(const DataSet& data, const LeftOutFields& fields,
                                std::string_view why);

// Why an analysis of v is refused when not one of its fields holds a number.
std::string NoNumbersReason(const DataSet& data, std::int16_t v);

}  // namespace tabulor
