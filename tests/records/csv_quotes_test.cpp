// The quotes of each field, as a scan tells them, against the fields libcsv gives for the same
// text in the same strict mode the import uses.
#include "records/csv_quotes.hpp"

#include <csv.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace tabulor {
namespace {

struct Parsed {
  std::vector<std::string> fields;
};

void OnField(void* field, std::size_t length, void* data) {
  static_cast<Parsed*>(data)->fields.emplace_back(static_cast<const char*>(field), length);
}

int IsBlank(unsigned char c) {
  return c == ' ' ? 1 : 0;
}

std::vector<std::string> Parts(const std::string& text, std::size_t partSize);

// The fields libcsv gives for text in parts of partSize bytes; empty on a parse error.
std::vector<std::string> LibcsvFields(const std::string& text, char delimiter,
                                      std::size_t partSize) {
  csv_parser parser;
  csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI);
  csv_set_delim(&parser, static_cast<unsigned char>(delimiter));
  csv_set_space_func(&parser, IsBlank);
  Parsed parsed;
  bool failed = false;
  for (const std::string& part : Parts(text, partSize)) {
    failed = failed ||
             csv_parse(&parser, part.data(), part.size(), OnField, nullptr, &parsed) != part.size();
  }
  failed = failed || csv_fini(&parser, OnField, nullptr, &parsed) != 0;
  csv_free(&parser);
  if (failed) parsed.fields.clear();
  return parsed.fields;
}

// The parts of text: partSize bytes each, or (kLines) a line each with its line end, as the
// import gives them.
constexpr std::size_t kLines = 0;
std::vector<std::string> Parts(const std::string& text, std::size_t partSize) {
  std::vector<std::string> parts;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = partSize == kLines ? text.find_first_of("\r\n", at) : at + partSize - 1;
    end = std::min(end, text.size() - 1) + 1;
    parts.push_back(text.substr(at, end - at));
    at = end;
  }
  return parts;
}

std::vector<bool> ScannedQuotes(const std::string& text, char delimiter, std::size_t partSize,
                                std::size_t fields) {
  QuotedFields quotes(delimiter);
  for (const std::string& part : Parts(text, partSize))
    quotes.Scan(part);
  quotes.Finish();
  std::vector<bool> answers;
  for (std::size_t i = 0; i < fields; ++i)
    answers.push_back(quotes.Next());
  return answers;
}

TEST(QuotedFields, Examples) {
  struct Case {
    const char* text;
    std::vector<bool> quoted;
  };
  const Case cases[] = {
      {"a,\"b\",c\r\n", {false, true, false}},
      {"\"x, y\",\"say \"\"hi\"\"\"\n1,2", {true, true, false, false}},
      {"\"two\nlines\",z\n", {true, false}},
      {"  \"padded\"  ,b\n", {true, false}},  // blanks around the quotes
      {",,\n", {false, false, false}},
      {"\n\n a\n\"\"\n", {false, true}},              // empty lines give no field
      {"last,\"open", {false, true}},                 // the end of the text ends the field
      {"   \r\n , \n\"a\"\n", {false, false, true}},  // a line of blanks is an empty line
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ScannedQuotes(c.text, ',', 1000, c.quoted.size()), c.quoted);
    EXPECT_EQ(ScannedQuotes(c.text, ',', kLines, c.quoted.size()), c.quoted);
  }
}

TEST(QuotedFields, AgreeWithTheParserOnRandomRows) {
  std::mt19937 random(20270101);
  auto roll = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
  const std::string pieces[] = {"a", "1", " ", ",", ";", "\"", "\r", "\n", "x y", "  "};
  int compared = 0;
  for (int round = 0; round < 3000; ++round) {
    const char delimiter = roll(2) == 0 ? ',' : ';';
    std::string text;
    std::vector<bool> quoted;
    const int rows = 1 + roll(4);
    for (int r = 0; r < rows; ++r) {
      const int fields = 1 + roll(5);
      for (int f = 0; f < fields; ++f) {
        if (f > 0) text += delimiter;
        std::string content;
        for (int k = roll(4); k > 0; --k)
          content += pieces[roll(10)];
        const bool quote = roll(2) == 0;
        if (quote) {
          text += std::string(static_cast<std::size_t>(roll(2)), ' ') + "\"";
          for (char ch : content)
            text += ch == '"' ? std::string("\"\"") : std::string(1, ch);
          text += "\"" + std::string(static_cast<std::size_t>(roll(2)), ' ');
        } else {
          // Unquoted content holds no quote, delimiter or line end.
          for (char ch : content) {
            if (ch != '"' && ch != ',' && ch != ';' && ch != '\r' && ch != '\n') text += ch;
          }
        }
        quoted.push_back(quote);
      }
      text += roll(3) == 0 ? "\r\n" : "\n";
    }
    SCOPED_TRACE(text);
    for (std::size_t partSize : {std::size_t{1}, std::size_t{7}, text.size(), kLines}) {
      const std::vector<std::string> fields = LibcsvFields(text, delimiter, partSize);
      // A row of one empty unquoted field is an empty line to the parser: none to compare.
      if (fields.size() != quoted.size()) continue;
      EXPECT_EQ(ScannedQuotes(text, delimiter, partSize, quoted.size()), quoted);
      ++compared;
    }
  }
  EXPECT_GT(compared, 8000);  // of 12000: most texts have no row of one empty field
}

}  // namespace
}  // namespace tabulor
