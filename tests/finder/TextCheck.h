#pragma once

#include <optional>
#include <string>
#include <string_view>

// Decodes UTF-8 on its own, so that widths are checked without the finder's helpers.
// Nothing for malformed input (bad lead or continuation byte, overlong form, truncation).
inline std::optional<std::u32string> DecodeUtf8(std::string_view s) {
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t c = 0;
        if (b < 0x80) {
            c = b;
        } else if ((b & 0xE0) == 0xC0 && b >= 0xC2) {
            extra = 1, c = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2, c = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0 && b <= 0xF4) {
            extra = 3, c = b & 0x07;
        } else {
            return std::nullopt;
        }
        if (i + static_cast<std::size_t>(extra) >= s.size() && extra > 0) return std::nullopt;
        for (int k = 1; k <= extra; ++k) {
            const auto cb = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((cb & 0xC0) != 0x80) return std::nullopt;
            c = (c << 6) | (cb & 0x3F);
        }
        if ((extra == 2 && c < 0x800) || (extra == 3 && (c < 0x10000 || c > 0x10FFFF))) return std::nullopt;
        out.push_back(c);
        i += 1 + static_cast<std::size_t>(extra);
    }
    return out;
}

// Characters, not bytes; -1 for text that is not UTF-8.
inline long long Utf8Length(std::string_view s) {
    const auto d = DecodeUtf8(s);
    return d ? static_cast<long long>(d->size()) : -1;
}
