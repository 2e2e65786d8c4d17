// Reading the user's number texts, independent of the process locale.
//
// The readers are noexcept: the only thing inside that can fail is a memory
// allocation for a long full-width text, and that ends the program rather than
// unwinding through the window's event loop.
#pragma once

#include <optional>
#include <string_view>

namespace gasfill {

// Reads a decimal number: optional sign, digits, optional "." and fraction
// (".5" and "5." are accepted), blanks around ignored. Chinese input methods
// produce full-width forms, so ０–９, "．", "－", "＋", the minus sign U+2212 and
// the ideographic blank U+3000 are taken as their ASCII counterparts.
// Rejected, as nullopt: the empty text, exponents, "inf"/"nan", hex, digit
// grouping, a comma as separator, and values outside the range of a double.
std::optional<double> readNumber(std::string_view text) noexcept;

// A temperature in °C: a number as readNumber reads it, optionally followed
// by one unit, blanks allowed before it: "℃", "°C" ("°c", "°Ｃ", "°ｃ"), and as
// operators write it, "°", "C" ("c", "Ｃ", "ｃ"), "度" or "摄氏度". Fahrenheit
// ("°F", "℉") and kelvin are refused: read as °C they would overfill.
std::optional<double> readTemperature(std::string_view text) noexcept;

// A volume in litres: a number as readNumber reads it, optionally followed by
// one unit, "L", "l", "Ｌ", "ｌ", "升", "公升" or "立升", blanks allowed before it.
std::optional<double> readVolume(std::string_view text) noexcept;

enum class PressureUnit { megapascal, bar, kgfPerCm2, kilopascal, psi };

inline constexpr double kMegapascalPerKgfPerCm2 = 0.0980665;    // standard gravity, exact
inline constexpr double kMegapascalPerPsi = 0.006894757293168;  // lbf/in², exact to 13 digits

// A pressure as typed: the figure, its unit, and the pressure in MPa.
struct PressureReading {
    double megapascal = 0;
    double figure = 0;  // the number as typed, in `unit`
    PressureUnit unit = PressureUnit::megapascal;
    bool unitTyped = false;  // false: a bare figure, taken as MPa

    bool operator==(const PressureReading&) const = default;
};

// A pressure: a number as readNumber reads it, optionally followed by one
// unit, blanks allowed before it. MPa when none is given. The units as
// people at the scale write them, ASCII case and full-width forms alike:
// "MPa", "bar" (0.1 MPa), "kgf/cm²" (also "kgf/cm2", "kg/cm2", "kg/cm²",
// "公斤", blanks allowed around "/"; 0.0980665 MPa), "kPa", "psi".
// Anything else after the number ("15兆帕", "15 M Pa") is refused.
std::optional<PressureReading> readPressureReading(std::string_view text) noexcept;

// readPressureReading's pressure in MPa.
std::optional<double> readPressure(std::string_view text) noexcept;

// `figure` in `unit` as MPa.
double inMegapascal(double figure, PressureUnit unit) noexcept;

// "MPa", "bar", "kgf/cm²", "kPa", "psi".
std::string_view pressureUnitText(PressureUnit unit) noexcept;

}  // namespace gasfill
