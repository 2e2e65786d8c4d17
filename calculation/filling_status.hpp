// The one vocabulary of what a filling's answer is: every face (window,
// calc, table, batch) reports these statuses and notes, and names or words
// them through faces/answer_texts.hpp. This header depends on nothing, so
// that every part of the calculation can use it.
#pragma once

#include <optional>
#include <string_view>

namespace gasfill {

enum class FillingStatus {
    ok,                  // the figures are shown
    clear,               // the gas box or the lower range display was empty: nothing shown
    unknownGas,          // the gas text names no gas
    badTemperature,      // not a number, or below absolute zero
    belowRange,          // below the (component's) lower range limit
    supercritical,       // above the (component's) critical temperature: no liquid
    badVolume,           // density shown; the volume is not a number, or not above zero
    needsComposition,    // a mixture named without its composition (液化石油气, LPG)
    badComposition,      // not readable as components with percentages
    compositionNot100,   // the percentages do not sum to 100
    unknownComponent,    // a component names no gas
    duplicateComponent,  // two components name the same gas
    ambiguousGas,        // the gas text stands for several gases (C4): none is picked
    ambiguousComponent,  // a component's name does
    noEquation,          // a working pressure for a gas filled by pressure without an equation
    badPressure,         // the working or test pressure is not a pressure above zero
    // The working pressure is above kHighestWorkingPressureMPa: most often a
    // figure in bar or kgf/cm² typed without its unit. No figures.
    implausiblePressure,
    testBelowWorking,      // the test pressure is below the working pressure
    outsideEquationRange,  // temperature or pressure outside the equation of state's range
    noConvergence,         // the equation of state gave no stable density
    badTare,               // the figures are shown; the tare is not a mass at or above zero
    // The gas's vapour pressure at the highest service temperature (60 °C or
    // the temperature entered, the higher) is above the cylinder's working
    // pressure: this cylinder may not hold this gas. No figures.
    cylinderUnsuitable,
    // A fluid of the mixture model without a catalogue row (isopentane),
    // named alone: no catalogue density of its own; a component only.
    componentOnly,
};
// The last status, for tables of names.
inline constexpr FillingStatus kLastFillingStatus = FillingStatus::componentOnly;

// Which rule gave the figures shown.
enum class FillingRule {
    lowPressureFormula,  // W = 0.97 ρ V (1 − 1/100)
    workingPressure,     // ratio ρ(T, p) of the equation of state
};

// Where a mixture's liquid density comes from.
enum class DensityModel {
    mixtureModel,  // every component has an equation: the model's bubble-point liquid
    idealMixing,   // a component has none: 1/ρ = Σ wᵢ/ρᵢ of the catalogue's densities
    listedBlend,   // the composition of a blend the catalogue lists: that row
};

// What every face shows beside the figures, where the answer carries it.
enum class FillingNote {
    // A gas or mixture filled by its cylinder's pressure, answered without a
    // working pressure: the figures are the low-pressure formula's (the ※ mark).
    filledByPressure,
    // A working pressure given for a low-pressure liquefied gas or mixture:
    // not used, the low-pressure formula applies.
    pressureNotUsed,
    // The figure shown is above a UN P200 ratio (see the answer's limits).
    aboveP200,
    // The ratio shown is above the UN P200 (5)(b) ratio at the test pressure.
    aboveTestPressureRatio,
    // Components typed at 0 % were left out of the mixture (MixtureParse::zeroComponents).
    zeroComponentsLeftOut,
};
inline constexpr FillingNote kLastFillingNote = FillingNote::zeroComponentsLeftOut;

// The texts the range displays show: a row's rangeLow and rangeHigh, a
// mixture's, or two empty texts. Catalogue texts, which live for the whole run.
struct RangeTexts {
    std::string_view low;
    std::string_view high;
};

// The low-pressure formula's numbers for a gas or mixture: status
// badTemperature, belowRange, supercritical, badVolume (density only) or ok
// (density and mass).
struct FillingValues {
    FillingStatus status = FillingStatus::clear;
    std::optional<double> density;  // g/mL
    std::optional<double> mass;     // kg
};

}  // namespace gasfill
