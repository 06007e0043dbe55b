#pragma once

#include <cstdint>
#include <string>

#include "records/data_set.hpp"

namespace tabulor {

// The record without the field at start (width columns) and the separator after it, padded
// with blanks back to the record width.
std::string RecordWithoutField(const std::string& record, std::int16_t start, std::int16_t width);

// Removes variable v from the variable table and its column from every row of the table that
// holds text; the variables after it move left. Does not draw.
void DeleteVariable(DataSet& data, std::int16_t v);

}  // namespace tabulor
