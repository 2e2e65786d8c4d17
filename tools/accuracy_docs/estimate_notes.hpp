// How far the estimated rows can be trusted, row by row (by CAS number).
#pragma once

#include <string_view>

namespace gasfill::docs {

enum class EstimateConfidence {
    checkedAgainstDensity,  // agrees with a published liquid density to about 1 %
    low,                    // no density found, or doubtful critical constants
};

struct EstimateNote {
    std::string_view cas;
    EstimateConfidence confidence;
    std::string_view remark;  // empty when there is nothing beyond the confidence
};

// One entry for each row whose source is a modified Rackett estimate.
inline constexpr EstimateNote kEstimateNotes[] = {
    {"7789-30-2", EstimateConfidence::checkedAgainstDensity, ""},   // BrF5
    {"1590-87-0", EstimateConfidence::checkedAgainstDensity, ""},   // Si2H6
    {"7782-65-2", EstimateConfidence::checkedAgainstDensity, ""},   // GeH4
    {"7783-07-5", EstimateConfidence::checkedAgainstDensity, ""},   // H2Se
    {"7783-66-6", EstimateConfidence::checkedAgainstDensity, ""},   // IF5
    {"13463-39-3", EstimateConfidence::checkedAgainstDensity, ""},  // Ni(CO)4
    {"7783-41-7", EstimateConfidence::checkedAgainstDensity, ""},   // OF2
    {"7783-60-0", EstimateConfidence::checkedAgainstDensity, ""},   // SF4
    {"2699-79-8", EstimateConfidence::checkedAgainstDensity, ""},   // SO2F2
    {"10036-47-2", EstimateConfidence::checkedAgainstDensity, ""},  // N2F4
    {"993-07-7", EstimateConfidence::checkedAgainstDensity, ""},    // trimethylsilane
    {"7616-94-6", EstimateConfidence::checkedAgainstDensity,
     "the two published densities found differ by 3 %"},  // ClO3F
    {"10544-73-7", EstimateConfidence::checkedAgainstDensity,
     "the liquid dissociates above about 3 °C, so the value is indicative only"},  // N2O3
    {"7784-36-3", EstimateConfidence::low, ""},                                    // AsF5
    {"7790-91-2", EstimateConfidence::low, ""},                                    // ClF3
    {"7783-58-6", EstimateConfidence::low, ""},                                    // GeF4
    {"559-40-0", EstimateConfidence::low,
     "its lower range limit \"-40\" is a placeholder, as no melting point was found"},
    {"7647-19-0", EstimateConfidence::low, ""},  // PF5
    {"7783-55-3", EstimateConfidence::low, ""},  // PF3
};

// Rows of other methods whose values nonetheless look estimated.
struct DoubtfulRowNote {
    std::string_view cas;
    std::string_view remark;
};

inline constexpr DoubtfulRowNote kDoubtfulRowNotes[] = {
    {"598-73-2",
     "its DIPPR-105 coefficients are round (B = 0.24, n = 0.3) and look estimated; a modified "
     "Rackett estimate gives 13 % less at 20 °C, and no measured density was found"},
};

}  // namespace gasfill::docs
