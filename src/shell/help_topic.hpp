#pragma once

#include <string_view>

namespace tabulor {

// The places that F1 explains: each menu, field and report has a help page of its own.
enum class HelpTopic {
  General,  // a place without a page of its own
  MainMenu,
  CreateModifyMenu,
  ChangeMenu,
  VariableWidth,
  VariableName,
  VariableType,
  AnotherVariable,
  VariableToDelete,
  GridCell,
  SaveName,
  LoadName,
  SaveChanges,
  RowsBelowBlank,
  SortKey,
  Notice,
  PrinterQuestion,
  AnalysisMenu,
  DistributionMenu,
  SingleVariable,
  IndependentVariable,
  DependentVariable,
  GroupX,
  GroupY,
  CoefficientMenu,
  DisplayMenu,
  CorrelationX,
  CorrelationY,
  CrosstabX,
  CrosstabY,
  PredictX,
  SingleReport,
  PairedReport,
  AnovaReport,
  CorrelationDetailReport,
  OneToAllReport,
  AllToAllReport,
  CrosstabReport,
};

// A menu is known by its row and items, a field by its prompt; the callers whose bar or prompt
// does not tell the place (the report menus, the prediction field) name the topic themselves.
HelpTopic HelpTopicOfMenu(int row, std::string_view items);
HelpTopic HelpTopicOfField(std::string_view prompt);

}  // namespace tabulor
