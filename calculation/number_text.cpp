#include "calculation/number_text.hpp"

#include <algorithm>
#include <charconv>
#include <span>
#include <string>
#include <system_error>

#include "catalogue/blank_trim.hpp"
#include "catalogue/name_folding.hpp"
#include "catalogue/table_number.hpp"

namespace gasfill {
namespace {

// UTF-8 forms accepted beside ASCII.
constexpr std::string_view kFullWidthDigitZero = "\uFF10";  // ０, up to ９ = EF BC 99
constexpr std::string_view kFullWidthFullStop = "\uFF0E";
constexpr std::string_view kFullWidthHyphenMinus = "\uFF0D";
constexpr std::string_view kFullWidthPlus = "\uFF0B";
constexpr std::string_view kMinusSign = "\u2212";

// The units that may follow a number, each as one whole text; the longest
// that ends the text is taken ("摄氏度" rather than its "度").
constexpr std::string_view kCelsiusUnits[] = {"℃", "°C", "°c", "°Ｃ", "°ｃ", "°",
                                              "C", "c",  "Ｃ", "ｃ",  "度",  "摄氏度"};
constexpr std::string_view kLitreUnits[] = {"L", "l", "Ｌ", "ｌ", "升", "公升", "立升"};

// The pressure units, as their unit text reads once full-width forms are
// ASCII, ASCII letters lower case, "²" is "2" and blanks around "/" are cut.
struct PressureUnitText {
    std::string_view text;
    PressureUnit unit;
};
constexpr PressureUnitText kPressureUnits[] = {
    {"mpa", PressureUnit::megapascal},    {"bar", PressureUnit::bar},
    {"kgf/cm2", PressureUnit::kgfPerCm2}, {"kg/cm2", PressureUnit::kgfPerCm2},
    {"公斤", PressureUnit::kgfPerCm2},    {"kpa", PressureUnit::kilopascal},
    {"psi", PressureUnit::psi},
};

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
    // Every unit ends in a letter, a sign or a CJK character: a text ending
    // in a digit, the usual case, has none.
    if (text.empty() || isAsciiDigitOrPoint(text.back())) return false;
    std::size_t longest = 0;
    for (const std::string_view unit : units)
        if (unit.size() > longest && text.ends_with(unit)) longest = unit.size();
    if (longest == 0) return false;
    text.remove_suffix(longest);
    return true;
}

// The byte count of the number at the front of `text`: a sign, digits and
// points, ASCII or full-width, as readNumber reads them.
std::size_t numberLength(std::string_view text) {
    std::string_view rest = text;
    takeSign(rest);
    for (;;) {
        if (takeDigit(rest) || takePrefix(rest, ".") || takePrefix(rest, kFullWidthFullStop))
            continue;
        break;
    }
    return text.size() - rest.size();
}

// A unit text in the form kPressureUnits holds it.
std::string foldedUnit(std::string_view unit) {
    std::string folded;
    for (std::size_t at = 0; at < unit.size();) {
        if (unit.substr(at).starts_with("²")) {
            folded += '2';
            at += std::string_view("²").size();
        } else {
            folded += detail::takeFolded(unit, at);
        }
    }
    // "kgf / cm2": blanks around the stroke are cut, others kept.
    for (std::size_t slash = folded.find('/'); slash != std::string::npos;
         slash = folded.find('/', slash + 1)) {
        while (slash > 0 && folded[slash - 1] == ' ') folded.erase(--slash, 1);
        while (slash + 1 < folded.size() && folded[slash + 1] == ' ') folded.erase(slash + 1, 1);
    }
    return folded;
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
    const std::optional<PressureReading> reading = readPressureReading(text);
    if (!reading) return std::nullopt;
    return reading->megapascal;
}

std::optional<PressureReading> readPressureReading(std::string_view text) noexcept {
    text = trimBlanks(text, kNumberBlanks);
    const std::size_t unitStart = numberLength(text);
    const std::optional<double> figure = readNumber(text.substr(0, unitStart));
    if (!figure) return std::nullopt;
    const std::string_view unitText = trimBlanks(text.substr(unitStart), kNumberBlanks);
    if (unitText.empty()) return PressureReading{*figure, *figure, PressureUnit::megapascal, false};
    const std::string folded = foldedUnit(unitText);
    const auto known = std::ranges::find(kPressureUnits, folded, &PressureUnitText::text);
    if (known == std::end(kPressureUnits)) return std::nullopt;
    return PressureReading{inMegapascal(*figure, known->unit), *figure, known->unit, true};
}

double inMegapascal(double figure, PressureUnit unit) noexcept {
    // Divided where the factor is a power of ten: 150 bar is exactly 15 MPa.
    switch (unit) {
        case PressureUnit::megapascal:
            return figure;
        case PressureUnit::bar:
            return figure / 10;
        case PressureUnit::kilopascal:
            return figure / 1000;
        case PressureUnit::kgfPerCm2:
            return figure * kMegapascalPerKgfPerCm2;
        case PressureUnit::psi:
            return figure * kMegapascalPerPsi;
    }
    return figure;
}

std::string_view pressureUnitText(PressureUnit unit) noexcept {
    switch (unit) {
        case PressureUnit::megapascal:
            return "MPa";
        case PressureUnit::bar:
            return "bar";
        case PressureUnit::kgfPerCm2:
            return "kgf/cm²";
        case PressureUnit::kilopascal:
            return "kPa";
        case PressureUnit::psi:
            return "psi";
    }
    return {};
}

}  // namespace gasfill
