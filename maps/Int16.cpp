/*
 * Brings scroll-bar figures into 16 bits by rounding in double and clamping before the narrowing
 * cast.
 */
#include "maps/Int16.h"

#include <cmath>
#include <limits>

namespace maps {

std::int16_t RoundToInt16(double value) {
    constexpr double lo = std::numeric_limits<std::int16_t>::min();
    constexpr double hi = std::numeric_limits<std::int16_t>::max();
    // NaN would pass both limit tests below and reach the cast.
    if (std::isnan(value)) return 0;
    double whole = std::floor(value);
    const double fraction = value - whole;
    // 2.5 stays 2 and 3.5 becomes 4; -2.5 has floor -3, whose fmod is -1, so it rises to -2.
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
    if (whole < lo) return static_cast<std::int16_t>(lo);
    if (whole > hi) return static_cast<std::int16_t>(hi);
    return static_cast<std::int16_t>(whole);
}

std::int16_t PageStep(std::int16_t rangeMaximum) {
    const std::int16_t step = RoundToInt16(rangeMaximum / 10.0);
    return step < 1 ? std::int16_t{1} : step;
}

}  // namespace maps
