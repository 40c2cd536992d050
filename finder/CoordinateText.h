#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace finder {

// Reads what the user typed as a number of metres: leading blanks and tabs skipped,
// an optional sign, the longest leading decimal number ("." or "," as the decimal
// point, whatever the locale), an exponent only when digits follow the "e". Whatever
// follows the number is ignored. A text without such a number, and a number a double
// cannot hold, read as 0.
double ReadCoordinate(std::string_view text);

// One blank where a minus would stand, then the value to 15 significant digits with
// "." as the point and no trailing zeros: " 5089766.78".
std::string FormatCoordinate(double value);

// The longest text FormatCoordinate gives for an accepted coordinate: the blank, seven
// digits, the point and eight decimals, " 5460000.12345679".
inline constexpr std::size_t kLongestCoordinateText = 17;

}  // namespace finder
