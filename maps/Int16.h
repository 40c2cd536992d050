#pragma once

#include <cstdint>

namespace maps {

// Scroll-bar figures are signed 16-bit: rounds to the nearest whole number, halves to
// the even neighbour, and holds the result within -32768..32767 (a window maximised on
// a very large screen would otherwise overflow).
std::int16_t RoundToInt16(double value);

// A scroll bar's page step: a tenth of its range maximum, rounded so, and at least 1
// so that a click beside the thumb always moves it (a map barely larger than its
// viewport would otherwise give 0 or less).
std::int16_t PageStep(std::int16_t rangeMaximum);

}  // namespace maps
