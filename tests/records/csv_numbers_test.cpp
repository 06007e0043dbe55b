/*
 * Pins down how the text of one cell is read: as a missing marker, as a number with commas between
 * thousands or as one with a decimal comma. The two converters give the number back with a point
 * and no separators, or nullopt when the text as a whole does not fit. The last test covers the
 * check that accepts a cell under these readings or as a plain number.
 */
#include "records/csv_numbers.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tabulor {
namespace {

TEST(IsMissingMarker, TheMarkersOfRPandasSpreadsheetsAndDatabases) {
  for (const char* marker : {"NA", "N/A", "#N/A", "NaN", "nan", "NULL", "null"})
    EXPECT_TRUE(IsMissingMarker(marker)) << marker;
  // As written: a name such as Nan, and texts that merely hold a marker, are texts.
  for (const char* text : {"", "na", "Nan", "NA ", "n.a.", "N/A!", "-", "None", "0"})
    EXPECT_FALSE(IsMissingMarker(text)) << text;
}

TEST(GroupedNumber, DigitsInThousandsPartedByCommas) {
  struct Case {
    const char* text;
    std::optional<std::string> number;
  };
  const Case cases[] = {
      {"1,234", "1234"},
      {"12,345.50", "12345.50"},
      {"-1,234,567", "-1234567"},
      {"+999,000.5", "+999000.5"},
      {"1234", std::nullopt},    // no separator: a plain number, read as
                                 // such
      {"1,23", std::nullopt},    // a group of two
      {"1,2345", std::nullopt},  // a group of four
      {"1234,567", std::nullopt},
      {",123", std::nullopt},
      {"1,234.", std::nullopt},
      {"1,234.5e3", std::nullopt},
      {"1.234,5", std::nullopt},  // a decimal comma
  };
  for (const Case& c : cases)
    EXPECT_EQ(GroupedNumber(c.text), c.number) << c.text;
}

TEST(DecimalCommaNumber, ACommaForThePointAndPointsBetweenThousands) {
  struct Case {
    const char* text;
    std::optional<std::string> number;
    // True where points between thousands were taken out: 1.234 gives 1234 and true, 5,1 gives 5.1
    // and false.
    bool grouped;
  };
  const Case cases[] = {
      {"5,1", "5.1", false},
      {"-0,25", "-0.25", false},
      {",5", ".5", false},
      {"3", "3", false},
      {"1,5E+20", "1.5E+20", false},
      {"1.234,5", "1234.5", true},
      {"1.234", "1234", true},
      {"-12.345.678,9", "-12345678.9", true},
      {"1.5", std::nullopt, false},  // a point for the point
      {"1,2,3", std::nullopt, false},
      {"5,", std::nullopt, false},
      {"-", std::nullopt, false},
      {"1,5E", std::nullopt, false},
      {"1,5x", std::nullopt, false},
      {"1,5E999", std::nullopt, false},  // beyond double
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::optional<DecimalComma> read = DecimalCommaNumber(c.text);
    // ASSERT ends the test at a mismatch, since the lines below dereference both optionals.
    ASSERT_EQ(read.has_value(), c.number.has_value());
    if (!read) continue;
    EXPECT_EQ(read->number, *c.number);
    EXPECT_EQ(read->grouped, c.grouped);
  }
}

TEST(ReadsAsNumberOrMissing, AnyReadingOfTheImport) {
  for (const char* text : {"007", " 12 ", "-1.5", "1e3", "1,234", "5,1", "1.234,5", "NA", "null"})
    EXPECT_TRUE(ReadsAsNumberOrMissing(text)) << text;
  // 1,23.4 fits no reading: its comma group has two digits, and a decimal comma takes no point
  // after it.
  for (const char* text : {"", "  ", "abc", "1-2", "12%", "n/a", "1,23.4", "--1"})
    EXPECT_FALSE(ReadsAsNumberOrMissing(text)) << text;
}

}  // namespace
}  // namespace tabulor
