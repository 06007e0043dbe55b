#pragma once

#include <cstdint>

#include "app/program.hpp"

namespace tabulor {

void CrossTabulation(Program& program, std::int16_t x, std::int16_t y);
void PrintCrosstab(Program& program, std::int16_t x, std::int16_t y, std::int16_t df,
                   double chiSquare);

}  // namespace tabulor
