#include "tables/table_items.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "support/shipped_tables.hpp"
#include "text/number_text.hpp"

namespace tabulor {
namespace {

std::vector<std::string> AllItems(std::string_view bytes) {
  TableItemReader reader(bytes);
  std::vector<std::string> items;
  while (std::optional<std::string_view> item = reader.NextItem()) {
    items.emplace_back(*item);
  }
  return items;
}

// Expected items follow the item rules of the table file format.
TEST(TableItemReader, SplitsFilesIntoItems) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> items;
  };
  const Case cases[] = {
      {"lines ended by CR LF", "ab\r\ncd\r\n", {"ab", "cd"}},
      {"last line without its end", "ab\r\ncd", {"ab", "cd"}},
      {"LF or CR alone end a line too", "ab\ncd\ref\r\n", {"ab", "cd", "ef"}},
      {"blank lines are no items", "ab\r\n\r\n   \r\n\ncd\r\n", {"ab", "cd"}},
      {"leading blanks dropped, trailing kept", "   ab  \r\n", {"ab  "}},
      {"a comma ends the item and the line", "12,5 6\r\n7\r\n", {"12", "7"}},
      {"a comma first gives an empty item", ",5\r\n7\r\n", {"", "7"}},
      {"quoted item keeps blanks and commas", "\" a, b \"x\r\n7\r\n", {" a, b ", "7"}},
      {"unclosed quote runs to the line end", "\" a,b\r\n7\r\n", {" a,b", "7"}},
      {"empty and blank files have none", "", {}},
      {"only blanks and line ends", " \r\n \n", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(AllItems(c.bytes), c.items);
  }
}

TEST(TableItemReader, ReportsTheEndOfTheFileEveryTime) {
  TableItemReader reader("ab\r\n");
  EXPECT_EQ(reader.NextItem(), "ab");
  EXPECT_EQ(reader.NextItem(), std::nullopt);
  EXPECT_EQ(reader.NextItem(), std::nullopt);
}

// The item "1    0.325  1.000" is the first row of the t table: d.f. in columns 1-3, values of
// 7 characters from column 4.
TEST(TableFields, CutFieldsFromColumns) {
  struct Case {
    std::string item;
    int column;
    int width;
    std::string label;
    double number;
  };
  const Case cases[] = {
      {"1    0.325  1.000", 4, 7, "  0.325", 0.325},
      {"1    0.325  1.000", 11, 7, "  1.000", 1.0},
      {"1    0.325  1.00", 11, 7, "  1.00", 1.0},  // runs past the end: cut short
      {"1    0.325", 11, 7, "", 0.0},              // starts past the end: empty, 0
      {"1    0.325", 10, 7, "5", 5.0},             // starts on the last character
      {"12", 1, 5, "12", 12.0},                    // what is left of "12,5"
      {"  x12", 1, 5, "  x12", 0.0},               // no number in front: 0
      {"0.1 2", 1, 5, "0.1 2", 0.12},              // blanks inside a number are skipped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item + " @" + std::to_string(c.column));
    EXPECT_EQ(LabelField(c.item, c.column, c.width), c.label);
    EXPECT_DOUBLE_EQ(NumericField(c.item, c.column, c.width), c.number);
  }
}

// A field reads as TextToNumber reads its text, to the bit (0 and -0 apart): every field of the
// shipped files, wherever it is cut, and the forms of a number TextToNumber reads by its own
// rules or refuses.
TEST(TableFields, ReadNumbersAsTextToNumberReadsThem) {
  auto expectSameBits = [](std::string_view item, int column, int width) {
    const std::string_view field =
        item.substr(static_cast<std::size_t>(column - 1), static_cast<std::size_t>(width));
    EXPECT_EQ(std::bit_cast<std::uint64_t>(NumericField(item, column, width)),
              std::bit_cast<std::uint64_t>(TextToNumber(field)))
        << "\"" << field << "\"";
  };
  for (const char* name : testing::kTableFileNames) {
    SCOPED_TRACE(name);
    const std::string bytes = testing::ShippedTableFile(name);
    ASSERT_FALSE(bytes.empty());
    TableItemReader reader(bytes);
    int fields = 0;
    while (std::optional<std::string_view> item = reader.NextItem()) {
      for (int width : {5, 7, 8}) {
        for (int column = 1; column <= static_cast<int>(item->size()); ++column) {
          expectSameBits(*item, column, width);
          ++fields;
        }
      }
    }
    EXPECT_GT(fields, 1000);
  }
  const char* const forms[] = {
      "+5",
      "1D3",
      "1d3",
      "1e3",
      "2.5E-2",
      "1e",
      "1e+",
      "e5",
      "-0",
      "-0.000",
      "0",
      "  ",
      "inf",
      "-inf",
      "nan",
      "infinity",
      "0x10",
      "1e999",
      "-1e999",
      "1e-999",
      "4.9e-324",
      "2.2250738585072014e-308",
      " 1 2",
      "1 .5",
      "--1",
      "-+1",
      ".",
      "-.",
      "-.5",
      "5.",
      "1.2.3",
      "12,5",
      "1_000",
      "9007199254740993",
      "0.1000000000000000055511151231257827",
      "123456789012345678901234567890",
      "1e22",
      "1e23",
      "x12",
  };
  for (const char* form : forms) {
    expectSameBits(form, 1, 40);
  }
}

TEST(TableFields, RoundDfFieldsToTheNearestInteger) {
  struct Case {
    std::string item;
    std::optional<std::int16_t> df;
  };
  const Case cases[] = {
      {"2.6", 3},
      {"2.4", 2},
      {"120", 120},
      {"", 0},
      {"-1.6", -2},
      {"32767", 32767},         // largest 16-bit value
      {"32768", std::nullopt},  // no 16-bit d.f.
      {"1E99", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    EXPECT_EQ(DfField(c.item, 1, 5), c.df);
  }
}

}  // namespace
}  // namespace tabulor
