#include <gtest/gtest.h>

#include "distribution/value_picture.hpp"

namespace tabulor {
namespace {

TEST(ValuePicture, FollowsTheDigitsOfTheSample) {
  // The examples given with the rule, and the 2, 4, 4, 4, 5, 5, 7, 9 report's range 7.
  struct Case {
    double sample;
    const char* picture;
  } cases[] = {
      {123.45, "###.#####-"},     {1234, "####.####-"},
      {-5.5, "##.######-"},        // the sign takes a digit position
      {0.25, ".########-"},        // no digit before the point of a number below 1
      {12345.6789, "#####.####"},  // ten characters already: finished
      {123456789, "#########."},   // a point makes ten: finished
      {7, "#.#######-"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sample);
    EXPECT_EQ(ValuePicture(c.sample), c.picture);
  }
}

}  // namespace
}  // namespace tabulor
