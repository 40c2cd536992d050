#include "finder/CoordinateText.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <system_error>

namespace finder {
namespace {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipDigits(std::string_view s, std::size_t i) {
    while (i < s.size() && IsDigit(s[i])) ++i;
    return i;
}

double Parse(std::string_view number) {
    double value = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec != std::errc() || end != number.data() + number.size() || !std::isfinite(value)) return 0;
    return value;
}

// Every accepted coordinate has seven digits before the point, so 15 significant
// digits are 8 decimals. For those, round the exact binary value to 8 decimals in
// integers (half to even, as to_chars does): the same digits as to_chars with
// precision 15, at a fraction of its cost. Gives the length written, or 0 to leave
// the value to to_chars.
std::size_t FormatSevenDigitValue(double value, char* out) {
    if (!(value >= 1000000.0 && value < 9999999.0)) return 0;
    // value = mantissa / 2^shift exactly, with a 53-bit mantissa and shift 29 to 33;
    // mantissa * 10^8 needs 80 bits.
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const std::uint64_t mantissa = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int shift = 1075 - static_cast<int>(bits >> 52);  // positive value, so no sign bit
    __extension__ typedef unsigned __int128 Wide;
    const Wide scaled = static_cast<Wide>(mantissa) * 100000000u;
    std::uint64_t units = static_cast<std::uint64_t>(scaled >> shift);
    const Wide rest = scaled - (static_cast<Wide>(units) << shift);
    const Wide half = static_cast<Wide>(1) << (shift - 1);
    if (rest > half || (rest == half && (units & 1) != 0)) ++units;

    // Seven digits before the point, up to eight after it without trailing zeros.
    std::uint64_t whole = units / 100000000u, decimals = units % 100000000u;
    char* p = out;
    for (int i = 6; i >= 0; --i, whole /= 10) p[i] = static_cast<char>('0' + whole % 10);
    p += 7;
    if (decimals != 0) {
        *p = '.';
        for (int i = 8; i >= 1; --i, decimals /= 10) p[i] = static_cast<char>('0' + decimals % 10);
        int last = 8;
        while (p[last] == '0') --last;
        p += last + 1;
    }
    return static_cast<std::size_t>(p - out);
}

}  // namespace

double ReadCoordinate(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;

    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

    const std::size_t intBegin = i;
    i = SkipDigits(text, i);
    const std::size_t intEnd = i;
    std::size_t fracBegin = i, fracEnd = i;
    if (i < text.size() && (text[i] == '.' || text[i] == ',')) {
        fracBegin = i + 1;
        fracEnd = SkipDigits(text, fracBegin);
    }
    if (intEnd == intBegin && fracEnd == fracBegin) return 0;  // no digit at all
    i = fracEnd;

    std::size_t expBegin = i, expEnd = i;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        const std::size_t digitsEnd = SkipDigits(text, j);
        if (digitsEnd > j) {
            expBegin = i;
            expEnd = digitsEnd;
        }
    }

    // Up to 15 digits and no exponent, as every typed coordinate: the digits make an
    // exact integer and 10^k is exact, so one division rounds once, to the same double
    // from_chars gives.
    if (expBegin == expEnd && (intEnd - intBegin) + (fracEnd - fracBegin) <= 15) {
        static constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                  1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        std::uint64_t digits = 0;
        for (std::size_t k = intBegin; k < intEnd; ++k) digits = digits * 10 + static_cast<unsigned>(text[k] - '0');
        for (std::size_t k = fracBegin; k < fracEnd; ++k) digits = digits * 10 + static_cast<unsigned>(text[k] - '0');
        const double value = static_cast<double>(digits) / kPowersOfTen[fracEnd - fracBegin];
        return negative ? -value : value;
    }

    // from_chars never looks at the locale but wants "." and no "+": hand it the
    // number rebuilt in that form. Typed coordinates are short; a stack buffer holds
    // any sensible one, and only an absurdly long text costs a heap string.
    const std::string_view intPart = text.substr(intBegin, intEnd - intBegin);
    const std::string_view fracPart = text.substr(fracBegin, fracEnd - fracBegin);
    const std::string_view expPart = text.substr(expBegin, expEnd - expBegin);
    const std::size_t length = intPart.size() + 1 + fracPart.size() + expPart.size();

    auto build = [&](char* out) {
        char* p = out;
        for (char c : intPart) *p++ = c;
        *p++ = '.';
        for (char c : fracPart) *p++ = c;
        for (char c : expPart) *p++ = c;
        return static_cast<std::size_t>(p - out);
    };
    double value;
    std::array<char, 128> small;
    if (length <= small.size()) {
        value = Parse({small.data(), build(small.data())});
    } else {
        std::string large(length, '\0');
        value = Parse({large.data(), build(large.data())});
    }
    return negative ? -value : value;
}

std::string FormatCoordinate(double value) {
    std::array<char, 64> buffer;
    buffer[0] = ' ';
    if (const std::size_t n = FormatSevenDigitValue(value, buffer.data() + 1)) return std::string(buffer.data(), n + 1);
    const auto [end, ec] = std::to_chars(buffer.data() + 1, buffer.data() + buffer.size(), value,
                                         std::chars_format::general, 15);
    if (ec != std::errc()) return " ";
    return std::string(buffer.data(), end);
}

}  // namespace finder
