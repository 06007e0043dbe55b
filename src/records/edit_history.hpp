#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace tabulor {

struct DataSet;

// Where the grid editor stood: its top record, cursor record and row, and field.
struct EditSpot {
  std::int16_t TopRecord = 1;
  std::int16_t CurrentRecord = 1;
  std::int16_t CursorRow = 1;
  std::int16_t CurrentVariable = 1;
  bool operator==(const EditSpot&) const = default;
};

// One change the grid editor made (a field written, a record deleted or inserted): the rows it
// touched as they were and as they became, so that undo and redo put back whole rows, and where
// the editor stood when it was made.
struct EditChange {
  std::string what;  // for row 3: "AGE in line 5 changed from 19 to 21"
  EditSpot spot;
  std::int16_t firstRow = 1;
  std::vector<std::string> before;
  std::vector<std::string> after;
};

// The changes of the grid editor that can be undone, the latest kDepth of them, and those undone
// that can be redone until the next change. The history holds for the records as the editor
// left them: once anything else has changed the records or the variables' columns (Sort, Load,
// Define), it is forgotten.
class EditHistory {
 public:
  static constexpr std::size_t kDepth = 20;

  // A change of rows first to last about to be made: they are kept as they are now.
  static EditChange Begin(const DataSet& data, std::string what, const EditSpot& spot,
                          std::int16_t first, std::int16_t last);
  // The change made: the rows as they are now. A change that changed nothing is not kept.
  void Record(const DataSet& data, EditChange change);

  // Puts the rows of the latest change back as they were (Undo) or as it made them (Redo) and
  // returns the change; nullptr when there is none.
  const EditChange* Undo(DataSet& data);
  const EditChange* Redo(DataSet& data);

  std::size_t UndoCount() const { return done_.size(); }
  std::size_t RedoCount() const { return undone_.size(); }

  // The editor leaves the records: they are kept to compare with when it comes back.
  void Leave(const DataSet& data);
  // The editor comes back: the history is forgotten unless the records are as it left them.
  void Resume(const DataSet& data);

 private:
  struct Layout {
    std::vector<std::string> records;
    std::vector<std::int16_t> starts;
    std::vector<std::int16_t> widths;
    bool operator==(const Layout&) const = default;
  };
  static Layout LayoutOf(const DataSet& data);

  std::deque<EditChange> done_;
  std::vector<EditChange> undone_;
  Layout left_;
};

}  // namespace tabulor
