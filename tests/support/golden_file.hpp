#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "platform/screen.hpp"

namespace tabulor::testing {

// Compares the screen with the golden file tests/<folder>/golden/<name>, which holds the screen
// as GoldenScreenText writes it: the text of rows 1 to 24, then a colour map of every cell. On a
// difference the message names each row that differs.
//
// To write the golden files from what the program shows now, run the tests with
// TABULOR_UPDATE_GOLDEN=1, for example
//   TABULOR_UPDATE_GOLDEN=1 ctest --preset dev -R 'CrossTabulation|AnalysisOfVariance'
// then read `git diff -- tests/*/golden` before committing: every change there is a change on
// the user's screen, and its text part must be checked against the layout it claims to follow.
::testing::AssertionResult MatchesGolden(std::string_view folder, std::string_view name,
                                         const Screen& screen);

}  // namespace tabulor::testing
