// CSV files that are not UTF-8: UTF-16 as spreadsheets save "Unicode text" is read; Windows-1252
// and Latin-1 bytes, and text that is no text at all, are refused with the line.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "records/csv_import.hpp"
#include "records/data_set_file.hpp"

namespace tabulor {
namespace {

using Outcome = CsvImport::Outcome;

// The bytes of UTF-16 text, with its byte order mark first.
std::string Utf16Bytes(std::u16string_view text, bool littleEndian) {
  std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
  for (char16_t unit : text) {
    char high = static_cast<char>(unit >> 8);
    char low = static_cast<char>(unit & 0xff);
    bytes += littleEndian ? std::string{low, high} : std::string{high, low};
  }
  return bytes;
}

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines)
    text += line + "\n";
  return text;
}

TEST(CsvEncodings, Utf16WithItsByteOrderMarkGivesTheDataSetOfTheSameTextInUtf8) {
  // Tab-delimited, as spreadsheets save Unicode text: o umlaut and sharp s in a name, u umlaut
  // in a cell, and a character beyond 16 bits (a surrogate pair), which the code page lacks.
  const std::u16string utf16 =
      u"Name\tGr\u00f6\u00dfe\r\nM\u00fcller\t1.80\r\n\U0001F600 Lee\t1.65\r\n";
  const std::string utf8 =
      "Name\tGr\xc3\xb6\xc3\x9f"
      "e\r\nM\xc3\xbcller\t1.80\r\n\xf0\x9f\x98\x80 Lee\t1.65\r\n";
  CsvImport expected = ImportCsv(utf8, {.delimiter = '\t', .columns = {}});
  ASSERT_EQ(expected.outcome, Outcome::kImported) << expected.refusal;
  // Code page 437: u umlaut 129, o umlaut 148, sharp s 225.
  ASSERT_EQ(expected.data.RecordTable[1].substr(0, 6), "M\x81ller");
  ASSERT_EQ(expected.data.VarName[2].find("Gr\x94\xe1"
                                          "e"),
            0u);
  for (bool littleEndian : {true, false}) {
    SCOPED_TRACE(littleEndian ? "little-endian" : "big-endian");
    // No --delimiter: UTF-16 text is tab-delimited unless the command says otherwise.
    CsvImport result = ImportCsv(Utf16Bytes(utf16, littleEndian), CsvImportOptions{});
    ASSERT_EQ(result.outcome, Outcome::kImported) << result.refusal;
    EXPECT_EQ(FormatDataSetFile(result.data), FormatDataSetFile(expected.data));
    EXPECT_EQ(Lines(ImportSummary(result)), Lines(ImportSummary(expected)));
    EXPECT_EQ(result.unknownCharacters.count, 1);
    EXPECT_EQ(result.unknownCharacters.firstLine, 3);
  }
  // A comma-delimited UTF-16 file is read with --delimiter ','.
  CsvImport commas =
      ImportCsv(Utf16Bytes(u"a,b\r\n1,2\r\n", true), {.delimiter = ',', .columns = {}});
  ASSERT_EQ(commas.outcome, Outcome::kImported) << commas.refusal;
  EXPECT_EQ(commas.data.VariableCount, 2);
}

TEST(CsvEncodings, TextThatIsNeitherIsRefusedWithItsLine) {
  struct Case {
    const char* what;
    std::string bytes;
    Outcome outcome;
    int line;
    std::string refusal;
  };
  const Case cases[] = {
      {"Windows-1252 u umlaut", "Name\r\nAdams\r\nM\xfcller\r\n", Outcome::kNotUtf8, 3,
       "not UTF-8 text (the byte 0xFC)"},
      {"Latin-1 in the header",
       "Gr\xf6\xdf"
       "e\n1.8\n",
       Outcome::kNotUtf8, 1, "not UTF-8 text (the byte 0xF6)"},
      {"Windows-1252 curly quote after a CR alone", "a\rb\r\x93q\x94\r", Outcome::kNotUtf8, 3,
       "not UTF-8 text (the byte 0x93)"},
      {"overlong UTF-8", "t\na\xc0\xafz\n", Outcome::kNotUtf8, 2, "not UTF-8 text (the byte 0xC0)"},
      {"Latin-1 e acute as the last byte", "t\ncaf\xe9", Outcome::kNotUtf8, 2,
       "not UTF-8 text (the file ends inside a character)"},
      {"UTF-16 without its byte order mark", std::string("a\0,\0b\0\n\0", 8), Outcome::kRefused, 1,
       "a NUL character, which no text file holds (UTF-16 needs its byte order mark)"},
      {"UTF-32 with its byte order mark", std::string("\xFF\xFE\0\0a\0\0\0", 8), Outcome::kRefused,
       1, "a NUL character, which no text file holds (UTF-16 needs its byte order mark)"},
      {"UTF-16 with half a surrogate pair", Utf16Bytes(u"t\n\xd800x\n", true), Outcome::kRefused, 2,
       "not UTF-16 text (half a surrogate pair)"},
      {"UTF-16 with an odd byte at the end", Utf16Bytes(u"t\nx", false) + "\x01", Outcome::kRefused,
       2, "not UTF-16 text (the file ends inside a character)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CsvImport result = ImportCsv(c.bytes, CsvImportOptions{});
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_EQ(result.line, c.line);
    EXPECT_EQ(result.refusal, c.refusal);
    EXPECT_EQ(result.data.VariableCount, 0);
  }
}

}  // namespace
}  // namespace tabulor
