#include "calculation/number_text.hpp"

#include <algorithm>
#include <charconv>
#include <span>
#include <string>
#include <system_error>

#include "catalogue/blank_trim.hpp"
#include "catalogue/table_number.hpp"

namespace gasfill {
namespace {

// UTF-8 forms accepted beside ASCII.
constexpr std::string_view kFullWidthDigitZero = "\uFF10";  // ０, up to ９ = EF BC 99
constexpr std::string_view kFullWidthFullStop = "\uFF0E";
constexpr std::string_view kFullWidthHyphenMinus = "\uFF0D";
constexpr std::string_view kFullWidthPlus = "\uFF0B";
constexpr std::string_view kMinusSign = "\u2212";

// The units that may follow a number, each as one whole text.
constexpr std::string_view kCelsiusUnits[] = {"℃", "°C", "°c", "°Ｃ", "°ｃ"};
constexpr std::string_view kLitreUnits[] = {"L", "l", "Ｌ", "ｌ", "升"};
constexpr std::string_view kMegapascalUnits[] = {"MPa", "Mpa", "mpa", "MPA", "ＭＰａ"};
constexpr std::string_view kBarUnits[] = {"bar", "Bar", "BAR", "ｂａｒ"};
constexpr double kBarPerMegapascal = 10;

// A number is typed into one line: spaces and tabs only.
constexpr std::string_view kNumberBlanks = " \t";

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
    if (!text.starts_with(prefix)) return false;
    text.remove_prefix(prefix.size());
    return true;
}

// Reads ASCII "digits.digits" (either part may be empty, not both) and
// nothing else. Texts of up to 15 significant digits, nearly all that people
// type, go through the catalogue's exact reader; from_chars, which never
// consults the locale either, takes the rest.
std::optional<double> readPlainDecimal(std::string_view text) {
    const TableNumber number = readTableNumber(text);
    if (number.fault == TableFault::none) return number.value;
    double value = 0.0;
    const char* const first = text.data();
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::fixed);
    if (error != std::errc{} || end != last) return std::nullopt;
    return value;
}

// Takes an optional sign, ASCII or full-width, off the front of `text`; true
// for a minus.
bool takeSign(std::string_view& text) {
    if (takePrefix(text, "-")) return true;
    if (takePrefix(text, "+") || text.empty() || static_cast<unsigned char>(text.front()) < 0x80)
        return false;
    if (takePrefix(text, kFullWidthHyphenMinus) || takePrefix(text, kMinusSign)) return true;
    takePrefix(text, kFullWidthPlus);
    return false;
}

bool isAsciiDigitOrPoint(char c) {
    return (c >= '0' && c <= '9') || c == '.';
}

// The magnitude after the sign, with full-width digits and full stop
// rewritten as ASCII.
std::optional<double> readFullWidthDecimal(std::string_view text) {
    std::string plain;
    std::size_t digits = 0;
    while (const auto digit = takeDigit(text)) {
        plain.push_back(*digit);
        ++digits;
    }
    if (takePrefix(text, ".") || takePrefix(text, kFullWidthFullStop)) {
        plain.push_back('.');
        while (const auto digit = takeDigit(text)) {
            plain.push_back(*digit);
            ++digits;
        }
    }
    if (!text.empty() || digits == 0) return std::nullopt;
    return readPlainDecimal(plain);
}

// Takes one of `units` off the end of `text`, blanks around it too; true
// when there was one.
bool takeUnit(std::string_view& text, std::span<const std::string_view> units) {
    text = trimBlanks(text, kNumberBlanks);
    // Every unit ends in a letter or a CJK character: a text ending in a
    // digit, the usual case, has none.
    if (text.empty() || isAsciiDigitOrPoint(text.back())) return false;
    const auto unit = std::find_if(units.begin(), units.end(),
                                   [text](std::string_view u) { return text.ends_with(u); });
    if (unit == units.end()) return false;
    text.remove_suffix(unit->size());
    return true;
}

std::optional<double> readNumberBeforeUnit(std::string_view text,
                                           std::span<const std::string_view> units) {
    takeUnit(text, units);
    return readNumber(text);
}

}  // namespace

std::optional<double> readNumber(std::string_view text) noexcept {
    text = trimBlanks(text, kNumberBlanks);
    const bool negative = takeSign(text);

    // ASCII digits and points, the common case, are read where they stand.
    const std::optional<double> magnitude =
        std::all_of(text.begin(), text.end(), isAsciiDigitOrPoint) ? readPlainDecimal(text)
                                                                   : readFullWidthDecimal(text);
    if (!magnitude) return std::nullopt;
    return negative ? -*magnitude : *magnitude;
}

std::optional<double> readTemperature(std::string_view text) noexcept {
    return readNumberBeforeUnit(text, kCelsiusUnits);
}

std::optional<double> readVolume(std::string_view text) noexcept {
    return readNumberBeforeUnit(text, kLitreUnits);
}

std::optional<double> readPressure(std::string_view text) noexcept {
    if (takeUnit(text, kBarUnits)) {
        const auto bar = readNumber(text);
        if (!bar) return std::nullopt;
        // Divided, not multiplied by 0.1: 150 bar is exactly 15 MPa.
        return *bar / kBarPerMegapascal;
    }
    return readNumberBeforeUnit(text, kMegapascalUnits);
}

}  // namespace gasfill
