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
// by one unit, "℃" or "°" with "C", "c", "Ｃ" or "ｃ", blanks allowed before it.
std::optional<double> readTemperature(std::string_view text) noexcept;

// A volume in litres: a number as readNumber reads it, optionally followed by
// one unit, "L", "l", "Ｌ", "ｌ" or "升", blanks allowed before it.
std::optional<double> readVolume(std::string_view text) noexcept;

// A pressure in MPa: a number as readNumber reads it, optionally followed by
// one unit, "MPa" (also "Mpa", "mpa", "MPA", "ＭＰａ") or "bar" (also "Bar",
// "BAR", "ｂａｒ"; 1 bar = 0.1 MPa), blanks allowed before it.
std::optional<double> readPressure(std::string_view text) noexcept;

}  // namespace gasfill
