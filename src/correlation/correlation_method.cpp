/*
 * Maps the method text, compared exactly and by case, to a flag, and that flag to a title.
 */
#include "correlation/correlation_method.hpp"

namespace tabulor {

std::string_view CorrelationTitle(bool pearson) {
  return pearson ? kPearsonTitle : kSpearmanTitle;
}

bool IsPearson(std::string_view method) {
  return method == "Pearson";
}

}  // namespace tabulor
