#include "cli/terminal_text.hpp"

#include <cstdint>

#include "catalogue/utf8_decode.hpp"

namespace gasfill::cli {
namespace {

bool mustEscape(char32_t c) {
    return c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F) || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069) || c == 0x200E || c == 0x200F || c == 0x061C;
}

void appendHex(std::string& out, std::uint32_t value, int digits) {
    static constexpr std::string_view kDigits = "0123456789abcdef";
    for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4)
        out.push_back(kDigits[(value >> shift) & 0xF]);
}

// How much of a text is escaped.
enum class Escaping {
    argument,  // controls, bidirectional marks, bad bytes and the backslash
    path,      // the same but the backslash, which separates a Windows path's folders
    output,    // the same as a path, and line breaks and tabs kept: a command's output
};

std::string escapeUpTo(std::string_view text, std::size_t maxCharacters, Escaping escaping,
                       bool& cut) {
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
        const auto point = decodeUtf8At(text, at);
        if (!point) {
            out += "\\x";
            appendHex(out, static_cast<unsigned char>(text[at]), 2);
            ++at;
            continue;
        }
        const char32_t c = point->value;
        if (c == '\\' && escaping == Escaping::argument) {
            out += "\\\\";
        } else if (mustEscape(c) && !(escaping == Escaping::output && (c == '\n' || c == '\t'))) {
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
    return escapeUpTo(text, std::string_view::npos, Escaping::argument, cut);
}

std::string escapeOutputForTerminal(std::string_view text) {
    bool cut = false;
    return escapeUpTo(text, std::string_view::npos, Escaping::output, cut);
}

std::string quoteFileName(std::string_view path) {
    bool cut = false;
    return '"' + escapeUpTo(path, std::string_view::npos, Escaping::path, cut) + '"';
}

std::string quoteArgument(std::string_view text) {
    bool cut = false;
    std::string quoted = "\"";
    quoted += escapeUpTo(text, kQuotedCharacters, Escaping::argument, cut);
    if (cut) quoted += "…";
    quoted += '"';
    return quoted;
}

std::size_t displayWidth(std::string_view text) {
    std::size_t width = 0;
    for (std::size_t at = 0; at < text.size();) {
        const auto point = decodeUtf8At(text, at);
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
    // 丙烷 is 6 bytes but 4 columns, so a width of 6 adds 2 spaces. Wider text comes back whole, and
    // the comparison keeps the unsigned subtraction from wrapping.
    const std::size_t used = displayWidth(text);
    return std::string(used < width ? width - used : 0, ' ') + std::string(text);
}

std::string padRight(std::string_view text, std::size_t width) {
    const std::size_t used = displayWidth(text);
    return std::string(text) + std::string(used < width ? width - used : 0, ' ');
}

}  // namespace gasfill::cli
