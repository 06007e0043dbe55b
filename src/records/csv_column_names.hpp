#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tabulor {

// A variable's name for a CSV column, in the character set as stored (without padding), and
// why it differs from the header text.
struct ColumnName {
  std::string name;
  std::vector<std::string> reasons;
};

// The name Define would store for the header typed at its prompt: the first word, at most ten
// characters; V and the column number (csvIndex from 0) for a header without one.
ColumnName NameFromHeader(std::string_view header, std::size_t csvIndex);

// Names equal after case is ignored (as FindVariable compares them) get a number after them:
// a name used once keeps it, then the first of equal names, then the others get the lowest
// numbers no other column uses.
void MakeNamesUnique(std::vector<ColumnName>& columns);

}  // namespace tabulor
