// libFuzzer target for the number readers of the temperature and volume boxes,
// and for formatFixed on every value they accept. The input is the box's text.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calculation/fixed_format.hpp"
#include "calculation/number_text.hpp"
#include "display_invariants.hpp"

namespace {

using gasfill::formatFixed;
using gasfill::readNumber;
using gasfill::readTemperature;
using gasfill::readVolume;
using gasfill::fuzz::check;

bool isAscii(std::string_view text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The reader's grammar for ASCII texts, written out independently: blanks,
// an optional sign, digits with an optional "." and at least one digit, blanks.
struct AsciiNumber {
    bool negative = false;
    std::string integer, fraction;
};

std::optional<AsciiNumber> parseAsciiGrammar(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    AsciiNumber number;
    if (text.front() == '-' || text.front() == '+') {
        number.negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::size_t i = 0;
    while (i < text.size() && isDigit(text[i])) number.integer.push_back(text[i++]);
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) number.fraction.push_back(text[i++]);
    }
    if (i != text.size() || number.integer.size() + number.fraction.size() == 0)
        return std::nullopt;
    return number;
}

// The power of ten of the first significant digit; nullopt when all digits are 0.
std::optional<long> leadingExponent(const AsciiNumber& number) {
    const std::size_t nonZero = number.integer.find_first_not_of('0');
    if (nonZero != std::string::npos) return static_cast<long>(number.integer.size() - nonZero) - 1;
    const std::size_t fractionNonZero = number.fraction.find_first_not_of('0');
    if (fractionNonZero == std::string::npos) return std::nullopt;
    return -static_cast<long>(fractionNonZero) - 1;
}

// ASCII texts: accepted exactly when they follow the grammar, except that a
// value beyond the range of a double may be rejected.
void checkAgainstGrammar(std::string_view text, const std::optional<double>& value) {
    const auto number = parseAsciiGrammar(text);
    if (!number) {
        check(!value, "a text outside the grammar was accepted", text);
        return;
    }
    const auto exponent = leadingExponent(*number);
    const bool surelyInRange = !exponent || (*exponent >= -300 && *exponent <= 307);
    if (surelyInRange) check(value.has_value(), "a number in range was rejected", text);
    if (value) {
        check(std::signbit(*value) == number->negative, "the sign was not kept", text);
        check(exponent.has_value() || *value == 0, "zero digits gave a value not 0", text);
    }
}

// The same text as a Chinese input method in full-width mode writes it.
std::string toFullWidth(std::string_view text, std::string_view minus) {
    std::string wide;
    for (const char c : text) {
        if (isDigit(c)) {
            wide += "\xEF\xBC";
            wide.push_back(static_cast<char>(0x90 + (c - '0')));
        } else if (c == '.') {
            wide += "\uFF0E";
        } else if (c == '-') {
            wide += minus;
        } else if (c == '+') {
            wide += "\uFF0B";
        } else if (c == ' ') {
            wide += "\u3000";
        } else {
            wide.push_back(c);
        }
    }
    return wide;
}

bool sameDouble(double a, double b) {
    return a == b && std::signbit(a) == std::signbit(b);
}

bool sameOptional(const std::optional<double>& a, const std::optional<double>& b) {
    return a.has_value() == b.has_value() && (!a || sameDouble(*a, *b));
}

// A unit after a text is taken off and the rest read as readNumber reads it,
// and a text that is a number reads the same in the temperature and volume boxes.
void checkUnits(std::string_view text, const std::optional<double>& value) {
    check(sameOptional(readTemperature(std::string(text) + "℃"), value),
          "a temperature with ℃ after it reads otherwise than without", text);
    check(sameOptional(readVolume(std::string(text) + " L"), value),
          "a volume with L after it reads otherwise than without", text);
    if (value) {
        check(sameOptional(readTemperature(text), value), "a number read otherwise as °C", text);
        check(sameOptional(readVolume(text), value), "a number read otherwise as litres", text);
    }
}

// formatFixed of an accepted value: the display pattern, no signed zero, and
// reading the text back and formatting again gives the same text.
void checkRoundTrip(double value, int decimals) {
    const std::string text = formatFixed(value, decimals);
    gasfill::fuzz::checkDisplayText(text);
    check(gasfill::fuzz::isFixedText(text, decimals), "formatFixed broke its pattern", text);
    const auto reread = readNumber(text);
    check(reread.has_value(), "formatFixed wrote a text the reader rejects", text);
    check(std::isfinite(*reread), "formatFixed's text reads back as not finite", text);
    check(formatFixed(*reread, decimals) == text, "formatting is not idempotent", text);
    const double halfUnit = 0.5 * std::pow(10.0, -decimals);
    const double slack = std::fabs(value) * 1e-15 + halfUnit * 1e-9;
    check(std::fabs(*reread - value) <= halfUnit + slack,
          "formatFixed is off by more than half a unit", text);
    check(text.front() != '-' || value < 0, "a sign on a value that is not negative", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<double> value = readNumber(text);
    check(readNumber(text) == value, "reading the same text twice differs", text);
    if (value) check(std::isfinite(*value), "an accepted text is not finite", text);
    if (isAscii(text)) checkAgainstGrammar(text, value);
    checkUnits(text, value);

    // Blanks around any text do not change what it reads as.
    const std::string padded = " \t\u3000" + std::string(text) + "\u3000 ";
    const auto paddedValue = readNumber(padded);
    check(paddedValue.has_value() == value.has_value(), "blanks around changed acceptance", text);
    if (!value) return 0;
    check(sameDouble(*paddedValue, *value), "blanks around changed the value", text);

    for (const std::string_view minus : {"\uFF0D", "\u2212"}) {
        const auto wide = readNumber(toFullWidth(text, minus));
        check(wide.has_value(), "the full-width form of an accepted text was rejected", text);
        check(sameDouble(*wide, *value), "the full-width form reads as another value", text);
    }
    for (const int decimals : {0, 1, 2, 3, 6}) checkRoundTrip(*value, decimals);
    return 0;
}
