#pragma once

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

}  // namespace finder
