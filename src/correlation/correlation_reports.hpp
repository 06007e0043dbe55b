#pragma once

#include <cstdint>
#include <string_view>

#include "app/program.hpp"

namespace tabulor {

void CorrelationDetail(Program& program, std::int16_t x, std::int16_t y, std::string_view method);
void CorrelationOneToAll(Program& program, std::int16_t x, std::string_view method);
void CorrelationAllToAll(Program& program, std::string_view method);

}  // namespace tabulor
