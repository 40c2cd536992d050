#include "finder/CoordinateText.h"

#include <array>
#include <charconv>
#include <cmath>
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
    std::array<char, 64> buffer{};
    buffer[0] = ' ';
    const auto [end, ec] = std::to_chars(buffer.data() + 1, buffer.data() + buffer.size(), value,
                                         std::chars_format::general, 15);
    if (ec != std::errc()) return " ";
    return std::string(buffer.data(), end);
}

}  // namespace finder
