#include "app/starting_data_set.hpp"

#include "dataset/data_set_commands.hpp"
#include "text/text_functions.hpp"

namespace tabulor {
namespace {

// The width of the Save and Load prompts' fields.
constexpr auto kNameField = static_cast<std::size_t>(DataSetNameWidth);

}  // namespace

std::string LoadStartingDataSet(Program& program, const std::string& name) {
  if (name.empty()) return "";
  std::string refusal = LoadNamedDataSet(program.session, program.data, program.editor, name);
  bool fits = name.size() <= kNameField;
  // Save offers DataFileName, and saves over that file when Return is pressed. Only a file that
  // was loaded is offered: a refused name may be some other file given by mistake, and a longer
  // name would be cut by the field into the name of another file.
  bool offered = fits && refusal.empty();
  program.data.DataFileName = offered ? PaddedRight(name, static_cast<int>(kNameField)) : "";
  if (!refusal.empty()) return refusal;
  if (!fits)
    return "Note -- Save offers no name: " + name + " has more than " + std::to_string(kNameField) +
           " characters.";
  return "";
}

}  // namespace tabulor
