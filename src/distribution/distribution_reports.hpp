#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/program.hpp"

namespace tabulor {

void SingleDistribution(Program& program, std::int16_t v);
void PairedDistribution(Program& program, std::int16_t v, std::int16_t g, std::string_view xValue,
                        std::string_view yValue);
// The number picture whose digit positions follow the digits of the sample.
std::string ValuePicture(double sample);

}  // namespace tabulor
