/*
 * Derives a variable name from a CSV header cell and settles clashes between columns.
 * NameFromHeader looks at one cell alone; MakeNamesUnique needs the complete list, because it must
 * know the names wanted further on before it hands out a number. Both add to reasons what they
 * changed.
 */
#include "records/csv_column_names.hpp"

#include <algorithm>
#include <map>
#include <set>

#include "records/csv_cells.hpp"
#include "records/csv_text.hpp"
#include "records/data_set_file.hpp"
#include "text/text_functions.hpp"

namespace tabulor {
namespace {

constexpr std::size_t kWidestField = kMaxVariableWidth;

}  // namespace

ColumnName NameFromHeader(std::string_view header, std::size_t csvIndex) {
  ColumnName column;
  Cp437Conversion converted = Utf8ToCp437(UnguardFormula(header));
  if (converted.unknown) column.reasons.push_back("characters not in the character set as ?");
  std::string name(WithoutBlanksAround(converted.text));
  std::string first = FirstWord(name);
  if (first != name) column.reasons.push_back("first word only");
  if (first.size() > kWidestField) {
    first.resize(kWidestField);
    column.reasons.push_back("cut to 10 characters");
  }
  if (first.empty()) {
    // csvIndex counts from 0, so the third column becomes V3; a clash with a header that really
    // says V3 is left to MakeNamesUnique.
    first = "V" + std::to_string(csvIndex + 1);
    column.reasons.push_back("no name in the header");
  }
  column.name = first;
  return column;
}

void MakeNamesUnique(std::vector<ColumnName>& columns) {
  std::multiset<std::string> wanted;
  // With A, A, A2 the second A must pass over A2, which the third column wants, and becomes A3.
  for (const ColumnName& column : columns)
    wanted.insert(UpperCase(column.name));
  std::set<std::string> taken;
  // A number once refused for a name stays refused, so the next equal name starts after it.
  std::map<std::string, int> nextNumber;
  for (ColumnName& column : columns) {
    std::string upper = UpperCase(column.name);
    if (!taken.contains(upper)) {
      taken.insert(upper);
      continue;
    }
    int& number = nextNumber.try_emplace(upper, 2).first->second;
    for (;; ++number) {
      std::string suffix = std::to_string(number);
      // The name gives up characters for the number: ten letters with the suffix 2 keep nine, so
      // the result stays within kWidestField.
      std::string candidate =
          column.name.substr(0, std::min(column.name.size(), kWidestField - suffix.size())) +
          suffix;
      std::string candidateUpper = UpperCase(candidate);
      if (!taken.contains(candidateUpper) && !wanted.contains(candidateUpper)) {
        column.reasons.push_back("the name of an earlier column");
        column.name = candidate;
        taken.insert(candidateUpper);
        break;
      }
    }
  }
}

}  // namespace tabulor
