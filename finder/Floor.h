#pragma once

namespace finder {

// floor(offset / size) as a whole number. Grid indices of real points are small;
// anything far off, NaN included, is clamped so that the slot arithmetic cannot
// overflow. Only accepted points reach the lookups, and their slots stay in range.
inline long long FloorIndex(double offset, double size) {
    constexpr double kFarOff = 1e6;
    const double q = offset / size;
    if (!(q > -kFarOff && q < kFarOff)) return static_cast<long long>(q > 0 ? kFarOff : -kFarOff);
    // floor without a library call: truncate, then step down below zero.
    long long i = static_cast<long long>(q);
    if (static_cast<double>(i) > q) --i;
    return i;
}

}  // namespace finder
