#include "records/csv_cells.hpp"

#include <gtest/gtest.h>

#include <string>

namespace tabulor {
namespace {

// The forms of one cell under each reading of a comma; every expected form is by hand from the
// rules in csv_cells.hpp and csv_numbers.hpp.
TEST(JudgeCell, FormsOfACellUnderEachReadingOfAComma) {
  struct Case {
    const char* field;
    bool quoted;
    bool decimalComma;
    bool number;
    std::string numeric, grouped, comma, text;
    bool textNumber;
  };
  const Case cases[] = {
      {"51.3", false, false, true, "51.3", "51.3", "", "51.3", false},
      {"51.3", false, true, true, "51.3", "51.3", "", "51.3", false},
      // Points between thousands: a number in both readings, told apart at the column.
      {"1.234", false, true, true, "1.234", "1.234", "1234", "1.234", false},
      {"1.234", false, false, true, "1.234", "1.234", "", "1.234", false},
      {"1,234", false, false, false, "", "1234", "", "1,234", false},
      {"1,234", false, true, false, "", "", "1.234", "1,234", false},
      {"5,1", false, true, false, "", "", "5.1", "5,1", false},
      {"5,1", false, false, false, "", "", "", "5,1", false},
      // Kept as text, a number in the other reading still counts as a number in the text.
      {"'5,1", false, false, false, "", "", "", "5,1", true},
      {"5,1", true, true, false, "", "", "5.1", "5,1", false},  // quotes it needs: a number
      {"12", true, true, false, "", "", "", "12", true},
      {"'1,234", false, true, false, "", "", "", "1,234", true},
      {"'1,234.5", false, true, false, "", "", "", "1,234.5", true},  // no decimal comma
      {"'abc", false, false, false, "", "", "", "'abc", false},
      // ASCII as it is, and the rest converted: a decomposed u umlaut is the code page's 0x81.
      {" a b  ", false, false, false, "", "", "", " a b", false},
      {"u\xCC\x88", false, false, false, "", "", "", "\x81", false},
      // 11 digits round to 10 characters, the text too: 1.2346E+10.
      {"12345678901", false, false, true, "1.2346E+10", "1.2346E+10", "", "1.2346E+10", false},
  };
  CellForms cell;  // reused, as the import does
  for (const Case& c : cases) {
    JudgeCell(c.field, c.quoted, ',', c.decimalComma, cell);
    SCOPED_TRACE(std::string(c.field) + (c.quoted ? " quoted" : "") +
                 (c.decimalComma ? " decimal comma" : ""));
    EXPECT_EQ(cell.number, c.number);
    EXPECT_EQ(cell.numeric, c.numeric);
    EXPECT_EQ(cell.grouped.text, c.grouped);
    EXPECT_EQ(cell.comma.text, c.comma);
    EXPECT_EQ(cell.text, c.text);
    EXPECT_EQ(cell.textNumber, c.textNumber);
    EXPECT_FALSE(cell.empty);
  }
}

}  // namespace
}  // namespace tabulor
