#pragma once

#include <cstdint>

#include "app/program.hpp"

namespace tabulor {

void AnalysisOfVariance(Program& program, std::int16_t g, std::int16_t v);

}  // namespace tabulor
