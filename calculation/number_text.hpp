// Reading the user's number texts, independent of the process locale.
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
std::optional<double> readNumber(std::string_view text);

}  // namespace gasfill
