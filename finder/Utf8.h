#pragma once

#include <cstddef>
#include <string_view>

namespace finder {

// Widths and columns of the tables count characters; the texts are UTF-8.
constexpr bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

constexpr std::size_t CharacterCount(std::string_view s) {
    std::size_t n = 0;
    for (char c : s) n += IsContinuationByte(c) ? 0 : 1;
    return n;
}

// Byte offset of the character at index `character`, or s.size() past the end.
constexpr std::size_t ByteOffsetOfCharacter(std::string_view s, std::size_t character) {
    std::size_t seen = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (IsContinuationByte(s[i])) continue;
        if (seen == character) return i;
        ++seen;
    }
    return s.size();
}

}  // namespace finder
