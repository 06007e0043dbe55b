#include <string>

#include "distribution/distribution_reports.hpp"
#include "distribution/report_pieces.hpp"
#include "shell/number_text.hpp"
#include "shell/text_functions.hpp"

namespace tabulor {

std::string ValuePicture(double sample) {
  std::string text = RemoveBlanks(NumberToText(sample));
  std::string picture;
  bool pointSeen = false;
  for (char c : text) {
    if (c == '.') {
      picture += '.';
      pointSeen = true;
    } else {
      picture += '#';
    }
  }
  if (picture.size() == 10) return picture;
  if (!pointSeen) picture += '.';
  if (picture.size() == 10) return picture;
  while (picture.size() < 9)
    picture += '#';
  picture += '-';
  return picture;
}

double WiderSample(double first, double second) {
  return NumberToText(first).size() > NumberToText(second).size() ? first : second;
}

}  // namespace tabulor
