#include "text/figure_text.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

namespace tabulor {
namespace {

TEST(FittedFigure, WholeInItsRoomOrNone) {
  struct Case {
    const char* what;
    const char* picture;
    double value;
    std::size_t room;
    std::optional<std::string> text;  // the texts by hand from the picture rules
  };
  const double inf = std::numeric_limits<double>::infinity();
  const Case cases[] = {
      {"fits", "###.####", 12.5, 8, " 12.5000"},
      {"widened with % does not fit, however much room", "###.####", 1234, 40, std::nullopt},
      {"more digits than the room", "##########.####", 12345.5, 9, std::nullopt},
      // A positive figure's sign position is a blank that may fall beyond the room.
      {"trailing blank beyond the room", "##########.####-", 5, 15, "         5.0000"},
      // A negative one drops a leading blank instead, so that its minus stays within the room
      // (MaxX at column 63, room up to the printed column 77).
      {"minus kept within the room", "##########.####-", -5, 15, "        5.0000-"},
      {"no blank to drop", "##########.####-", -1234567890.5, 15, std::nullopt},
      {"not finite", "###.####", inf, 8, std::nullopt},
      {"characters around the field count", "F = ###", 7, 7, "F =   7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(FittedFigure(c.picture, c.value, c.room), c.text);
  }
}

TEST(FittedFigure, TheFirstPictureInWhichTheFigureIsWhole) {
  struct Case {
    const char* what;
    double value;
    bool nonZeroShowsADigit;
    std::optional<std::string> text;
  };
  const Case cases[] = {
      {"the first fits", 12.25, false, "  12.250 "},
      {"widened in the first: \"%12345.600 \"", 12345.6, false, "1.23E+04 "},
      {"three exponent digits only in the last", -1.2e200, false, "1.2E+200-"},
      // With nonZeroShowsADigit 0.00001 is no 0.000.
      {"rounds to zero", 0.00001, false, "   0.000 "},
      {"rounds to zero, a digit wanted", 0.00001, true, "1.00E-05 "},
      {"zero itself", 0, true, "   0.000 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(
        FittedFigure({"####.###-", "#.##^^^^-", "#.#^^^^^-"}, c.value, 9, c.nonZeroShowsADigit),
        c.text);
  }
}

TEST(FigureTextWithin, BlankAsWideAsThePictureAndSaysWhyOnlyWhenNotWhole) {
  bool tooWide = false;
  EXPECT_EQ(FigureTextWithin("####.##", 12.5, true, 7, tooWide), "  12.50");
  EXPECT_FALSE(tooWide);
  EXPECT_EQ(FigureTextWithin("####.##", 12.5, false, 7, tooWide), "       ");
  EXPECT_FALSE(tooWide);  // not shown is not too wide
  EXPECT_EQ(FigureTextWithin("####.##", 12345.5, true, 20, tooWide), "       ");
  EXPECT_TRUE(tooWide);
}

}  // namespace
}  // namespace tabulor
