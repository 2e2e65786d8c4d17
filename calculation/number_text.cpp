#include "calculation/number_text.hpp"

#include <charconv>
#include <string>
#include <system_error>

namespace gasfill {
namespace {

// UTF-8 forms accepted beside ASCII.
constexpr std::string_view kIdeographicSpace = "\u3000";
constexpr std::string_view kFullWidthDigitZero = "\uFF10";  // ０, up to ９ = EF BC 99
constexpr std::string_view kFullWidthFullStop = "\uFF0E";
constexpr std::string_view kFullWidthHyphenMinus = "\uFF0D";
constexpr std::string_view kFullWidthPlus = "\uFF0B";
constexpr std::string_view kMinusSign = "\u2212";

bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

std::string_view trimBlanks(std::string_view text) {
    for (;;) {
        if (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
            text.remove_prefix(1);
        } else if (startsWith(text, kIdeographicSpace)) {
            text.remove_prefix(kIdeographicSpace.size());
        } else {
            break;
        }
    }
    for (;;) {
        if (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
            text.remove_suffix(1);
        } else if (text.size() >= kIdeographicSpace.size() &&
                   text.substr(text.size() - kIdeographicSpace.size()) == kIdeographicSpace) {
            text.remove_suffix(kIdeographicSpace.size());
        } else {
            break;
        }
    }
    return text;
}

// Takes one decimal digit (ASCII or full-width) off the front of `text`.
std::optional<char> takeDigit(std::string_view& text) {
    if (!text.empty() && text.front() >= '0' && text.front() <= '9') {
        const char digit = text.front();
        text.remove_prefix(1);
        return digit;
    }
    // ０..９ are EF BC 90..EF BC 99: the same two lead bytes, the digit in the last.
    if (text.size() >= 3 && text.substr(0, 2) == kFullWidthDigitZero.substr(0, 2)) {
        const auto last = static_cast<unsigned char>(text[2]);
        const auto zero = static_cast<unsigned char>(kFullWidthDigitZero[2]);
        if (last >= zero && last <= zero + 9) {
            text.remove_prefix(3);
            return static_cast<char>('0' + (last - zero));
        }
    }
    return std::nullopt;
}

bool takePrefix(std::string_view& text, std::string_view prefix) {
    if (!startsWith(text, prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

}  // namespace

std::optional<double> readNumber(std::string_view text) {
    text = trimBlanks(text);

    bool negative = false;
    if (takePrefix(text, "-") || takePrefix(text, kFullWidthHyphenMinus) ||
        takePrefix(text, kMinusSign)) {
        negative = true;
    } else {
        takePrefix(text, "+") || takePrefix(text, kFullWidthPlus);
    }

    // Rebuilt as plain "digits.digits" for from_chars, which never consults the locale.
    std::string plain;
    plain.reserve(text.size() + 2);
    std::size_t integerDigits = 0;
    while (const auto digit = takeDigit(text)) {
        plain.push_back(*digit);
        ++integerDigits;
    }
    std::size_t fractionDigits = 0;
    if (takePrefix(text, ".") || takePrefix(text, kFullWidthFullStop)) {
        plain.push_back('.');
        while (const auto digit = takeDigit(text)) {
            plain.push_back(*digit);
            ++fractionDigits;
        }
    }
    if (!text.empty() || integerDigits + fractionDigits == 0) return std::nullopt;

    double value = 0.0;
    const char* const first = plain.data();
    const char* const last = plain.data() + plain.size();
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::fixed);
    if (error != std::errc{} || end != last) return std::nullopt;
    return negative ? -value : value;
}

}  // namespace gasfill
