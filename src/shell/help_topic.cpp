/*
 * Turns what is on screen into the help topic for it, by searching two constant tables from the
 * top and taking the first entry that fits. Menus are compared by their exact item string, while
 * field prompts go through a per-entry match rule. Both lookups fall back to HelpTopic::General,
 * so a caller gets a topic even for unknown text.
 */
#include "shell/help_topic.hpp"

namespace tabulor {
namespace {

struct MenuPlace {
  std::string_view items;
  HelpTopic topic;
};

// The strings must equal the caller's items character for character, including case, spacing and
// order; a menu reworded elsewhere falls back to General until its entry here follows.
const MenuPlace kMenus[] = {
    {"Create Modify", HelpTopic::CreateModifyMenu},
    {"Add Delete", HelpTopic::ChangeMenu},
    {"Retry Abort", HelpTopic::PrinterQuestion},
    {"Distribution ANOVA Correlation/Regression Crosstab", HelpTopic::AnalysisMenu},
    {"Single Paired", HelpTopic::DistributionMenu},
    {"Pearson Spearman", HelpTopic::CoefficientMenu},
    {"Detail OneToAll AllToAll", HelpTopic::DisplayMenu},
    {"Menu GroupDetail Summary Print", HelpTopic::AnovaReport},
    {"Menu Predict Print", HelpTopic::CorrelationDetailReport},
};

// How a prompt is recognised: the whole text, or only its fixed beginning or end where the
// rest names a number or a variable.
enum class Match { Whole, Start, End, Within };

struct FieldPlace {
  Match match;
  std::string_view text;
  HelpTopic topic;
};

// Order matters where two entries can fit: "Error -- bad sort key" gives SortKey, because that
// entry stands before the "Error -- " one. "Variable:" has to be Whole, since as an End match it
// would also catch "Independent Variable:" below it.
const FieldPlace kFields[] = {
    {Match::End, " width (1-10):", HelpTopic::VariableWidth},
    {Match::Whole, "Variable name:", HelpTopic::VariableName},
    {Match::Whole, "Text/Numeric:", HelpTopic::VariableType},
    {Match::Whole, "Another variable (Y/N)?", HelpTopic::AnotherVariable},
    {Match::Whole, "Variable to delete:", HelpTopic::VariableToDelete},
    {Match::Whole, "SAVE: Enter array name:", HelpTopic::SaveName},
    {Match::Whole, "LOAD: Enter array name:", HelpTopic::LoadName},
    {Match::Whole, "Current array has changed.  Save? (Y/N):", HelpTopic::SaveChanges},
    {Match::Start, "Rows below blank row", HelpTopic::RowsBelowBlank},
    {Match::Within, "sort key", HelpTopic::SortKey},
    {Match::Start, "Error -- ", HelpTopic::Notice},
    {Match::Whole, "Variable:", HelpTopic::SingleVariable},
    {Match::Whole, "Independent Variable:", HelpTopic::IndependentVariable},
    {Match::Whole, "Dependent Variable:", HelpTopic::DependentVariable},
    {Match::Start, "For Independent (", HelpTopic::GroupX},
    {Match::Whole, "Group(y):", HelpTopic::GroupY},
    {Match::Whole, "Independent Variable(x):", HelpTopic::CorrelationX},
    {Match::Whole, "Dependent Variable(y):", HelpTopic::CorrelationY},
    {Match::Whole, "Variable X:", HelpTopic::CrosstabX},
    {Match::Whole, "Variable Y:", HelpTopic::CrosstabY},
};

bool Matches(const FieldPlace& place, std::string_view prompt) {
  switch (place.match) {
    case Match::Whole:
      return prompt == place.text;
    case Match::Start:
      return prompt.starts_with(place.text);
    case Match::End:
      return prompt.ends_with(place.text);
    case Match::Within:
      return prompt.find(place.text) != std::string_view::npos;
  }
  return false;
}

}  // namespace

HelpTopic HelpTopicOfMenu(int row, std::string_view items) {
  // Row 1 decides before the table is read, so items listed in kMenus still give MainMenu there.
  if (row == 1) return HelpTopic::MainMenu;
  for (const MenuPlace& place : kMenus) {
    if (items == place.items) return place.topic;
  }
  return HelpTopic::General;
}

// InputField calls this only when its options carry no topic. An empty prompt fits no entry and
// gives General.
HelpTopic HelpTopicOfField(std::string_view prompt) {
  for (const FieldPlace& place : kFields) {
    if (Matches(place, prompt)) return place.topic;
  }
  return HelpTopic::General;
}

}  // namespace tabulor
