#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tabulor {

// A short text notation for keystroke scripts, so tests read like what a user types:
// "Define<ret>3<ret>AGE<ret>" . Named keys in angle brackets: <ret> <esc> <bs> <up> <down>
// <left> <right> <pgup> <pgdn> <home> <end> <ins> <del> <f1>..<f12> <a-up> <a-right> <a-down>
// <a-left>, <lt> for "<", <#N> for the single character of code N, <#0#N> for code 0 and scan
// code N, and <idle> for a poll on which no key arrives. Every other character stands for itself.
std::vector<std::string> ParseKeys(std::string_view notation);

// The notation of one keystroke; ParseKeys(FormatKey(k)) gives back {k}.
std::string FormatKey(const std::string& key);

}  // namespace tabulor
