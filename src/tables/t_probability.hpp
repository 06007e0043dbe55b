#pragma once

#include <cstdint>
#include <string>

#include "tables/stat_tables.hpp"

namespace tabulor {

struct TProbabilityTexts {
  std::string oneTail;
  std::string twoTail;
};

// The one- and two-tailed probability texts of |t| with df degrees of freedom, read from the t
// table. Remembers the row it chose in tables.TRowIndex.
TProbabilityTexts LookUpTProbability(StatTables& tables, std::int16_t df, double t);

}  // namespace tabulor
