// UTF-8 read one code point at a time, strictly: overlong forms, surrogates
// and values above U+10FFFF are not code points, so a text cannot smuggle a
// character past a check by spelling it another way.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace gasfill {

struct CodePoint {
    char32_t value = 0;
    std::size_t length = 1;  // bytes
};

// The code point that starts at `text[at]`, or nullopt for a byte that does
// not begin a well-formed UTF-8 sequence.
constexpr std::optional<CodePoint> decodeUtf8At(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return CodePoint{lead, 1};
    std::size_t length = 0;
    char32_t value = 0;
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, minimum = 0x10000;
    } else {
        return std::nullopt;
    }
    if (at + length > text.size()) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        value = (value << 6) | (next & 0x3F);
    }
    if (value < minimum || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return std::nullopt;
    return CodePoint{value, length};
}

// Whether all of `text` is well-formed UTF-8, as decodeUtf8At reads it.
constexpr bool isUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto point = decodeUtf8At(text, at);
        if (!point) return false;
        at += point->length;
    }
    return true;
}

}  // namespace gasfill
