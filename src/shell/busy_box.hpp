#pragma once

#include <array>

#include "platform/screen.hpp"
#include "shell/session.hpp"

namespace tabulor {

// The busy box of OneMomentPlease, drawn by the constructor, which remembers the cells it
// covers, so that a message waiting for a key can take the box away first.
class BusyBox {
 public:
  explicit BusyBox(Session& session);
  BusyBox(const BusyBox&) = delete;
  BusyBox& operator=(const BusyBox&) = delete;

  // Puts the covered cells back (once; later calls do nothing).
  void Remove();

 private:
  static constexpr int kFirstRow = 12, kLastRow = 14, kFirstCol = 27, kLastCol = 50;
  Session& session_;
  std::array<Cell, (kLastRow - kFirstRow + 1) * (kLastCol - kFirstCol + 1)> covered_{};
  bool shown_ = true;
};

}  // namespace tabulor
