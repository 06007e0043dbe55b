/*
 * Keeps undo and redo for the grid editor as two stacks of row snapshots. Begin copies the rows
 * before an edit, the caller then changes them, and Record copies the same rows again and stacks
 * the pair. Undo and Redo move a change from one stack to the other and write back one of its
 * snapshots. Leave and Resume bracket the time the editor is away.
 */
#include "records/edit_history.hpp"

#include <cassert>
#include <utility>

#include "records/data_set.hpp"

namespace tabulor {
namespace {

std::vector<std::string> RowsOf(const DataSet& data, std::int16_t first, std::size_t count) {
  std::vector<std::string> rows;
  for (std::size_t i = 0; i < count; ++i)
    rows.push_back(data.RecordTable[static_cast<std::size_t>(first) + i]);
  return rows;
}

void PutRows(DataSet& data, std::int16_t first, const std::vector<std::string>& rows) {
  for (std::size_t i = 0; i < rows.size(); ++i)
    data.RecordTable[static_cast<std::size_t>(first) + i] = rows[i];
}

}  // namespace

EditChange EditHistory::Begin(const DataSet& data, std::string what, const EditSpot& spot,
                              std::int16_t first, std::int16_t last) {
  assert(first >= 1 && first <= last && last <= kMaxRecords);
  EditChange change;
  change.what = std::move(what);
  change.spot = spot;
  change.firstRow = first;
  // Both ends count: rows 3 to 5 give 5 - 3 + 1 = 3 rows.
  const std::size_t count = static_cast<std::size_t>(last) - static_cast<std::size_t>(first) + 1;
  change.before = RowsOf(data, first, count);
  return change;
}

void EditHistory::Record(const DataSet& data, EditChange change) {
  change.after = RowsOf(data, change.firstRow, change.before.size());
  // Returning here also spares undone_, so an edit that changed nothing does not cost the user the
  // redo steps.
  if (change.after == change.before) return;
  done_.push_back(std::move(change));
  if (done_.size() > kDepth) done_.pop_front();
  undone_.clear();
}

const EditChange* EditHistory::Undo(DataSet& data) {
  if (done_.empty()) return nullptr;
  undone_.push_back(std::move(done_.back()));
  done_.pop_back();
  // Taken after the move, so the returned pointer refers to the element's new place and holds only
  // until the stacks change again.
  const EditChange& change = undone_.back();
  PutRows(data, change.firstRow, change.before);
  return &change;
}

const EditChange* EditHistory::Redo(DataSet& data) {
  if (undone_.empty()) return nullptr;
  done_.push_back(std::move(undone_.back()));
  undone_.pop_back();
  const EditChange& change = done_.back();
  PutRows(data, change.firstRow, change.after);
  return &change;
}

EditHistory::Layout EditHistory::LayoutOf(const DataSet& data) {
  Layout layout;
  layout.records.assign(data.RecordTable.begin(), data.RecordTable.end());
  // The + 1 is for the unused element 0: three variables give four elements.
  layout.starts.assign(data.VarStart.begin(), data.VarStart.begin() + data.VariableCount + 1);
  layout.widths.assign(data.VarWidth.begin(), data.VarWidth.begin() + data.VariableCount + 1);
  return layout;
}

void EditHistory::Leave(const DataSet& data) {
  left_ = LayoutOf(data);
}

void EditHistory::Resume(const DataSet& data) {
  if (LayoutOf(data) == left_) return;
  done_.clear();
  undone_.clear();
}

}  // namespace tabulor
