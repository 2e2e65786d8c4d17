#include "cli/terminal_text.hpp"

#include <cstdint>
#include <optional>

namespace gasfill::cli {
namespace {

struct CodePoint {
    char32_t value = 0;
    std::size_t length = 1;
};

// The code point that starts at `text[at]`, or nullopt for a byte that does
// not begin a well-formed UTF-8 sequence (overlong forms and surrogates included).
std::optional<CodePoint> decodeAt(std::string_view text, std::size_t at) {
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

bool mustEscape(char32_t c) {
    return c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F) || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069) || c == 0x200E || c == 0x200F || c == 0x061C;
}

void appendHex(std::string& out, std::uint32_t value, int digits) {
    static constexpr std::string_view kDigits = "0123456789abcdef";
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
        out.push_back(kDigits[(value >> shift) & 0xF]);
}

std::string escapeUpTo(std::string_view text, std::size_t maxCharacters, bool& cut) {
    std::string out;
    out.reserve(text.size());
    std::size_t characters = 0;
    cut = false;
    for (std::size_t at = 0; at < text.size();) {
        if (characters == maxCharacters) {
            cut = true;
            break;
        }
        ++characters;
        const auto point = decodeAt(text, at);
        if (!point) {
            out += "\\x";
            appendHex(out, static_cast<unsigned char>(text[at]), 2);
            ++at;
            continue;
        }
        if (point->value == '\\') {
            out += "\\\\";
        } else if (mustEscape(point->value)) {
            if (point->value < 0x80) {
                out += "\\x";
                appendHex(out, point->value, 2);
            } else {
                out += "\\u";
                appendHex(out, point->value, 4);
            }
        } else {
            out.append(text, at, point->length);
        }
        at += point->length;
    }
    return out;
}

}  // namespace

std::string escapeForTerminal(std::string_view text) {
    bool cut = false;
    return escapeUpTo(text, std::string_view::npos, cut);
}

std::string quoteArgument(std::string_view text) {
    bool cut = false;
    std::string quoted = "\"";
    quoted += escapeUpTo(text, kQuotedCharacters, cut);
    if (cut) quoted += "…";
    quoted += '"';
    return quoted;
}

std::size_t displayWidth(std::string_view text) {
    std::size_t width = 0;
    for (std::size_t at = 0; at < text.size();) {
        const auto point = decodeAt(text, at);
        if (!point) {
            ++width, ++at;
            continue;
        }
        const char32_t c = point->value;
        const bool wide = (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) ||
                          (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) ||
                          (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
                          (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
        width += wide ? 2 : 1;
        at += point->length;
    }
    return width;
}

std::string padLeft(std::string_view text, std::size_t width) {
    const std::size_t used = displayWidth(text);
    return std::string(used < width ? width - used : 0, ' ') + std::string(text);
}

std::string padRight(std::string_view text, std::size_t width) {
    const std::size_t used = displayWidth(text);
    return std::string(text) + std::string(used < width ? width - used : 0, ' ');
}

}  // namespace gasfill::cli
