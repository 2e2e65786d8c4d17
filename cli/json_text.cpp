/*
 * Quotes text for JSON by walking it from the front: validSequenceLength measures the next UTF-8
 * sequence, and jsonString copies, escapes or replaces it and then drops it from the view.
 */
#include "cli/json_text.hpp"

#include <array>

namespace gasfill::cli {
namespace {

// Length of the valid UTF-8 sequence at the front of `text`, or 0.
std::size_t validSequenceLength(std::string_view text) {
    // Reads the first byte at once, so `text` must not be empty.
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    unsigned char secondMin = 0x80;
    unsigned char secondMax = 0xBF;
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms; like stray
    // continuation bytes they end in the 0 below.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) secondMin = 0xA0;  // overlong
        if (lead == 0xED) secondMax = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) secondMin = 0x90;  // overlong
        if (lead == 0xF4) secondMax = 0x8F;  // above U+10FFFF
    } else {
        return 0;
    }
    if (text.size() < length) return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The narrowed limits apply to the second byte only: E0 80 80 fails at 80 < A0, while E0
        // A0 80 passes with length 3.
        const unsigned char low = i == 1 ? secondMin : 0x80;
        const unsigned char high = i == 1 ? secondMax : 0xBF;
        if (byte < low || byte > high) return 0;
    }
    return length;
}

}  // namespace

std::string jsonString(std::string_view text) {
    std::string out = "\"";
    while (!text.empty()) {
        const std::size_t length = validSequenceLength(text);
        if (length == 0) {
            // One byte is dropped at a time, so a cut-off E2 82 gives two replacement characters.
            out += "\uFFFD";
            text.remove_prefix(1);
            continue;
        }
        const char c = text[0];
        if (c == '"' || c == '\\') {
            out.push_back('\\');
            out.push_back(c);
        } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            constexpr std::array<char, 16> hex{'0', '1', '2', '3', '4', '5', '6', '7',
                                               '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
            const auto byte = static_cast<unsigned char>(c);
            out += "\\u00";
            out.push_back(hex[byte >> 4]);
            out.push_back(hex[byte & 0xF]);
        } else {
            out.append(text.substr(0, length));
        }
        text.remove_prefix(length);
    }
    out.push_back('"');
    return out;
}

}  // namespace gasfill::cli
