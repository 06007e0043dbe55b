#pragma once

#include <string_view>

namespace tabulor {

// The spaced-out titles of the correlation screens and printouts.
inline constexpr std::string_view kPearsonTitle =
    "P e a r s o n   C o r r e l a t i o n   A n a l y s i s";
inline constexpr std::string_view kSpearmanTitle =
    "S p e a r m a n   C o r r e l a t i o n   A n a l y s i s";
std::string_view CorrelationTitle(bool pearson);

// The method text "Pearson" selects Pearson's r; any other text the rank-difference formula.
bool IsPearson(std::string_view method);

}  // namespace tabulor
