#include "records/csv_text.hpp"

#include <optional>

#include "platform/cp437.hpp"
#include "platform/utf8.hpp"

namespace tabulor {
namespace {

bool IsFormulaStart(char c) {
  return c == '=' || c == '+' || c == '-' || c == '@';
}

// The length of the valid UTF-8 character at the start of text, or 0.
std::size_t Utf8Length(std::string_view text) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  auto lead = byte(0);
  std::size_t length = lead >= 0xc2 && lead <= 0xdf   ? 2
                       : lead >= 0xe0 && lead <= 0xef ? 3
                       : lead >= 0xf0 && lead <= 0xf4 ? 4
                                                      : 0;
  if (length == 0 || text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xbf) return 0;
  }
  char32_t code = DecodeUtf8(text.substr(0, length));
  bool shortest = code >= (length == 2 ? 0x80u : length == 3 ? 0x800u : 0x10000u);
  bool scalar = code <= 0x10ffff && !(code >= 0xd800 && code <= 0xdfff);
  return shortest && scalar ? length : 0;
}

}  // namespace

std::string GuardFormula(std::string_view text) {
  if (!text.empty() && (IsFormulaStart(text.front()) || text.front() == '\'')) {
    return "'" + std::string(text);
  }
  return std::string(text);
}

std::string_view UnguardFormula(std::string_view text) {
  if (text.size() >= 2 && text.front() == '\'' && (IsFormulaStart(text[1]) || text[1] == '\'')) {
    return text.substr(1);
  }
  return text;
}

std::string CsvField(std::string_view text, char delimiter) {
  bool quoted = text.find_first_of(std::string{'"', '\r', '\n', delimiter}) != std::string::npos ||
                (!text.empty() && (text.front() == ' ' || text.back() == ' '));
  if (!quoted) return std::string(text);
  std::string field = "\"";
  for (char c : text) {
    if (c == '"') field += '"';
    field += c;
  }
  return field + '"';
}

Cp437Conversion Utf8ToCp437(std::string_view utf8) {
  Cp437Conversion cell;
  cell.text.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    auto byte = static_cast<unsigned char>(utf8[i]);
    if (utf8[i] == '\r' || utf8[i] == '\n') {
      cell.text += ' ';
      cell.lineBreak = true;
      i += utf8.substr(i, 2) == "\r\n" ? 2 : 1;
    } else if (byte < 0x80) {
      // Control codes would shift the columns of the data set file.
      bool printable = byte >= 32 && byte != 127;
      cell.text += printable ? static_cast<char>(byte) : '?';
      cell.unknown = cell.unknown || !printable;
      ++i;
    } else if (std::size_t length = Utf8Length(utf8.substr(i)); length > 0) {
      std::optional<unsigned char> code = Cp437UpperHalfCode(DecodeUtf8(utf8.substr(i, length)));
      cell.text += code ? static_cast<char>(*code) : '?';
      cell.unknown = cell.unknown || !code;
      i += length;
    } else {
      cell.text += '?';
      cell.unknown = true;
      ++i;
    }
  }
  return cell;
}

std::string Cp437TextToUtf8(std::string_view text) {
  std::string utf8;
  utf8.reserve(text.size());
  for (char c : text)
    utf8 += Cp437ToUtf8(static_cast<unsigned char>(c));
  return utf8;
}

}  // namespace tabulor
