#pragma once

#include <cmath>

namespace finder {

// floor(offset / size) as a whole number. Grid indices of real points are small;
// anything far off, NaN included, is clamped to a value that is off every table,
// so the slot arithmetic can neither overflow nor land back inside.
inline long long FloorIndex(double offset, double size) {
    constexpr double kFarOff = 1e6;
    const double q = std::floor(offset / size);
    if (!(q > -kFarOff && q < kFarOff)) return static_cast<long long>(q > 0 ? kFarOff : -kFarOff);
    return static_cast<long long>(q);
}

}  // namespace finder
