#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "records/data_set.hpp"

namespace tabulor::testing {

// The screens and files say "Yes" and "No" for the data set's changed flag.
inline bool YesNo(std::string_view text) {
  return text == "Yes";
}

// Appends a variable by the layout rule, its name centred in its width as Define stores it.
inline void AddVariable(DataSet& data, std::string_view name, std::string_view type,
                        std::int16_t width) {
  std::int16_t v = ++data.VariableCount;
  data.VarStart[v] = static_cast<std::int16_t>(data.VarStart[v - 1] + data.VarWidth[v - 1] + 1);
  data.VarWidth[v] = width;
  data.VarType[v] = std::string(type);
  std::string stored(name.substr(0, static_cast<std::size_t>(width)));
  std::size_t left = (static_cast<std::size_t>(width) - stored.size()) / 2;
  stored.insert(0, left, ' ');
  stored.resize(static_cast<std::size_t>(width), ' ');
  data.VarName[v] = stored;
  data.VarStart[v + 1] = static_cast<std::int16_t>(data.VarStart[v] + width + 1);
}

// Appends a record from one text per variable: numbers right-aligned, texts left-aligned, as
// the field editors store them.
inline void AddRecord(DataSet& data, const std::vector<std::string>& fields) {
  std::int16_t r = ++data.RecordCount;
  std::string& record = data.RecordTable[r];
  for (std::size_t i = 0; i < fields.size(); ++i) {
    auto v = static_cast<std::int16_t>(i + 1);
    auto width = static_cast<std::size_t>(data.VarWidth[v]);
    std::string text = fields[i].substr(0, width);
    if (data.VarType[v] == "Numeric") {
      text.insert(0, width - text.size(), ' ');
    } else {
      text.resize(width, ' ');
    }
    record.replace(static_cast<std::size_t>(data.VarStart[v] - 1), width, text);
  }
}

// A variable as a fixture names it.
struct VariableSpec {
  std::string_view name;
  std::string_view type;
  std::int16_t width;
};

// Appends one variable with a record per value text.
inline void AddValues(DataSet& data, const VariableSpec& variable,
                      const std::vector<std::string>& values) {
  AddVariable(data, variable.name, variable.type, variable.width);
  for (const std::string& value : values)
    AddRecord(data, {value});
}

// A data set of one variable X with one record per value text.
inline DataSet OneVariableData(const std::vector<std::string>& values,
                               std::string_view type = "Numeric", std::int16_t width = 8) {
  DataSet data;
  AddValues(data, {"X", type, width}, values);
  return data;
}

// Appends x and y with a record per pair of field texts.
inline void AddPairs(DataSet& data, const VariableSpec& x, const VariableSpec& y,
                     const std::vector<std::pair<std::string, std::string>>& records) {
  AddVariable(data, x.name, x.type, x.width);
  AddVariable(data, y.name, y.type, y.width);
  for (const auto& [xText, yText] : records)
    AddRecord(data, {xText, yText});
}

// Appends x and y with a record per position of the two lists, which are equally long.
inline void AddPairs(DataSet& data, const VariableSpec& x, const VariableSpec& y,
                     const std::vector<std::string>& xTexts,
                     const std::vector<std::string>& yTexts) {
  AddVariable(data, x.name, x.type, x.width);
  AddVariable(data, y.name, y.type, y.width);
  for (std::size_t i = 0; i < xTexts.size(); ++i)
    AddRecord(data, {xTexts[i], yTexts[i]});
}

// The example of the file format: AGE (Numeric, 3), NAME (String, 8), SEX (String, 3) and the
// records of Smith and Jones.
inline void AddFileExample(DataSet& data) {
  AddVariable(data, "AGE", "Numeric", 3);
  AddVariable(data, "NAME", "String", 8);
  AddVariable(data, "SEX", "String", 3);
  AddRecord(data, {"42", "Smith", "M"});
  AddRecord(data, {"37", "Jones", "F"});
}

// Records 1 to RecordCount.
inline std::vector<std::string> Records(const DataSet& data) {
  return {data.RecordTable.begin() + 1, data.RecordTable.begin() + 1 + data.RecordCount};
}

// A text padded with blanks to the 75 characters of a record.
inline std::string PaddedRecord(std::string text) {
  text.resize(75, ' ');
  return text;
}

}  // namespace tabulor::testing
