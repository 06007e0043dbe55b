/*
 * Gives names to the single-byte codes for frame lines, corners and arrows, so that other code can
 * compare characters with them.
 */
#pragma once

namespace tabulor {

// Code page 437 characters the screens use.
namespace cp437 {
inline constexpr char kVertical = '\xB3';     // 179
inline constexpr char kTopRight = '\xBF';     // 191
inline constexpr char kBottomLeft = '\xC0';   // 192
inline constexpr char kHorizontal = '\xC4';   // 196
inline constexpr char kCross = '\xC5';        // 197
inline constexpr char kBottomRight = '\xD9';  // 217
inline constexpr char kTopLeft = '\xDA';      // 218
// The pointer and the arrows lie below 32, so AppendWrapped sends them without counting a column.
inline constexpr char kLeftPointer = '\x11';  // 17
inline constexpr char kArrowUp = '\x18';      // 24
inline constexpr char kArrowDown = '\x19';    // 25
inline constexpr char kArrowRight = '\x1A';   // 26
inline constexpr char kArrowLeft = '\x1B';    // 27
}  // namespace cp437

}  // namespace tabulor
