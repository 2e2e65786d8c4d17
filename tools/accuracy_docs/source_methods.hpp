// The ways the catalogue's coefficients were obtained, told apart by the
// row's source text.
#pragma once

#include <string_view>

#include "catalogue/gas_catalogue.hpp"

namespace gasfill::docs {

enum class SourceMethod {
    yaws,        // published coefficients, Yaws 1999
    yawsInPart,  // Yaws 1999, completed from DIPPR-105
    dippr,       // DIPPR equation 105 coefficients, converted
    equationOfStateFit,
    rackettEstimate,
};

inline constexpr SourceMethod kSourceMethods[] = {
    SourceMethod::yaws,
    SourceMethod::yawsInPart,
    SourceMethod::dippr,
    SourceMethod::equationOfStateFit,
    SourceMethod::rackettEstimate,
};

// Throws std::runtime_error for a source text of no known method, so a new
// kind of row cannot be filed under a wrong heading.
SourceMethod methodOf(std::string_view source);

// Short name of the method for the tables.
std::string_view methodName(SourceMethod method);

// What the method is and how its values were obtained, as a paragraph.
std::string_view methodDescription(SourceMethod method);

}  // namespace gasfill::docs
