// Liquefied-gas mixtures given by composition, such as LPG typed as
// "丙烷 70% + 正丁烷 30%": reading the composition, the range the mixture is
// offered for, and its saturated-liquid density as an ideal mixture.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "calculation/filling_status.hpp"
#include "catalogue/gas_catalogue.hpp"

namespace gasfill {

// The example shown wherever a person is asked to type a composition.
inline constexpr std::string_view kCompositionExample = "丙烷 70% + 正丁烷 30%";

// The percentages may miss 100 by this much, as rounded figures on a
// delivery note do; the mass fractions are the percentages over their sum.
inline constexpr double kPercentSumTolerance = 0.5;

struct MixtureComponent {
    const GasRecord* record = nullptr;
    std::string_view typedName;  // the component's name as typed, trimmed
    double percent = 0;          // mass percentage as typed
    double massFraction = 0;     // percent over the sum of the percentages
};

struct Mixture {
    std::vector<MixtureComponent> components;  // in the order typed
};

enum class MixtureFault {
    none,
    notComposition,  // no "+", "＋", "%" or "％": the text is a gas name, not a composition
    malformed,       // an empty component, a missing or unreadable percentage, one not in (0, 100]
    sumNot100,       // the percentages miss 100 by more than kPercentSumTolerance
    unknownComponent,    // a component's name finds no gas (lookupGas)
    duplicateComponent,  // two components name the same gas
};

struct MixtureParse {
    MixtureFault fault = MixtureFault::none;
    Mixture mixture;  // the components when fault is none
    // unknownComponent: the name as typed; duplicateComponent: the listed
    // name of the gas named twice. Views into `text` or the catalogue.
    std::string_view faultName;
    double percentSum = 0;  // sumNot100: the sum of the percentages
};

// Reads a composition: components separated by "+" or "＋", each a gas name
// (anything lookupGas finds: listed name, alias, English name, CAS or
// refrigerant number) followed by its mass percentage, with an optional "%"
// or "％" after it and blanks (ASCII, U+3000) anywhere between the parts.
// The percentage is the run of digits and points ending the component, in
// ASCII or full-width forms as readNumber reads them; a name ending in a
// digit ("R22") needs a blank before its percentage. A gas named twice, also
// by two different names, is rejected rather than merged: it is most often a
// slip for another gas (丁烷 typed for 异丁烷), whose density differs.
// The views in the result point into `text`, which must outlive it.
MixtureParse parseMixture(std::string_view text);

// The range of a mixture: the highest of the components' lower limits and
// the lowest of their critical temperatures, as those components' own
// catalogue texts (static, like a single gas's range texts).
RangeTexts mixtureRange(const Mixture& mixture) noexcept;

// The ideal mixture's saturated-liquid density in g/mL, 1/ρ = Σ wᵢ/ρᵢ with
// each ρᵢ from liquidDensity; nullopt above any component's critical
// temperature. For propane and butane mixtures the real liquid is slightly
// denser than this, so the mass from it is on the safe side.
std::optional<double> mixtureDensity(const Mixture& mixture, double temperatureC) noexcept;

// 液化石油气, LPG (ASCII case-insensitive) or 丙丁烷, blanks and a trailing
// CR/LF around it cut: a mixture named without its composition.
bool namesMixtureWithoutComposition(std::string_view text) noexcept;

}  // namespace gasfill
