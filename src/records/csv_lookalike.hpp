#pragma once

#include <string_view>

namespace tabulor {

// Whether a file that is not a data set file is most likely a CSV file, to be imported first:
// its name ends in .csv, or its first line holds a comma, a semicolon or a tab (a data set
// file's first line holds only the letters of the types and blanks).
bool LooksLikeCsv(std::string_view name, std::string_view bytes);

}  // namespace tabulor
