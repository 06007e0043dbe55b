#pragma once

#include <cstdint>
#include <string>

#include "tables/stat_tables.hpp"

namespace tabulor {

struct TProbabilityTexts {
  std::string oneTail;
  std::string twoTail;
};

// The row of the t table whose d.f. serves df: the equal or the nearer d.f. (halfway takes the
// larger), the last row above the last d.f., and 0 when df lies below the first row.
std::int16_t TTableRow(const StatTables& tables, std::int16_t df);

// The one- and two-tailed probability texts of |t| with df degrees of freedom, read from the t
// table.
TProbabilityTexts LookUpTProbability(const StatTables& tables, std::int16_t df, double t);

}  // namespace tabulor
