#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "records/edit_history.hpp"

namespace tabulor {

inline constexpr std::int16_t kMaxRecords = 200;
inline constexpr std::int16_t kMaxVariables = 40;
inline constexpr std::int16_t RecordWidth = 75;
// A record with no text in it: the first one ends the data set.
inline const std::string BlankRecord(RecordWidth, ' ');

// The one data set in memory. Tables count from 1; element 0 stays empty or 0, so that the
// layout rule can read VarStart[0] + VarWidth[0] = 0.
struct DataSet {
  DataSet() {
    RecordTable.fill(BlankRecord);
    for (std::int16_t i = 0; i <= kMaxRecords; ++i) {
      RowOrder[i] = i;
    }
    VarStart[1] = 1;
  }

  std::array<std::string, kMaxRecords + 1> RecordTable;  // each exactly 75 characters
  std::int16_t RecordCount = 0;
  std::int16_t VariableCount = 0;
  std::array<std::string, kMaxVariables + 2> VarName;  // centred in the variable's width
  std::array<std::string, kMaxVariables + 2> VarType;  // "Numeric", "String" or empty
  // One more than the slots: VarStart[VariableCount + 1] is the next free column.
  std::array<std::int16_t, kMaxVariables + 2> VarStart{};
  std::array<std::int16_t, kMaxVariables + 2> VarWidth{};
  std::array<std::int16_t, kMaxRecords + 1> RowOrder{};
  std::array<std::int16_t, kMaxVariables + 1> SortKeyList{};  // ended by the first 0
  std::string DataFileName;
  bool DataChanged = false;
  std::array<std::string, 21> GridLines;  // lines 1 to 20 of the grid image
};

// Where the grid editor stands, and what it can undo; kept between uses of Edit.
struct EditorPosition {
  std::int16_t TopRecord = 1;
  std::int16_t CurrentRecord = 1;
  std::int16_t CursorRow = 1;
  std::int16_t CurrentVariable = 1;
  EditHistory history{};

  EditSpot Spot() const { return {TopRecord, CurrentRecord, CursorRow, CurrentVariable}; }
  void GoTo(const EditSpot& spot) {
    TopRecord = spot.TopRecord;
    CurrentRecord = spot.CurrentRecord;
    CursorRow = spot.CursorRow;
    CurrentVariable = spot.CurrentVariable;
  }
};

// The remembered items of the Define menus.
struct DefineMenus {
  std::int16_t CreateModifyIndex = 1;
  std::int16_t ChangeIndex = 1;
};

}  // namespace tabulor
