// Prints the section HELP PAGES of the manual page from the help texts of the program, so that
// the screen and the manual page say the same (tools/help_pages/help_pages_man.sh puts it in
// docs/tabulor.1 and checks it there).
#include <iostream>
#include <string>
#include <string_view>

#include "shell/help_page.hpp"

namespace {

// A line as roff shows it verbatim: backslashes and minus signs escaped, and a line that would
// read as a request kept as text.
std::string Roff(std::string_view line) {
  std::string out;
  if (line.starts_with('.') || line.starts_with('\'')) out = "\\&";
  for (char c : line) {
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-') {
      out += "\\-";
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

int main() {
  std::cout << ".SH HELP PAGES\n"
               "F1 shows the page of help for the menu, field or report where it is pressed, on "
               "rows 2 to 23;\n"
               "any key returns to the screen exactly as it was, and does nothing else.\n"
               "The pages follow.\n";
  for (const tabulor::HelpText& text : tabulor::HelpTexts()) {
    std::cout << ".SS \"" << Roff(text.title) << "\"\n.nf\n";
    for (std::string_view line : tabulor::HelpBodyLines(text))
      std::cout << Roff(line) << "\n";
    std::cout << ".fi\n";
  }
}
