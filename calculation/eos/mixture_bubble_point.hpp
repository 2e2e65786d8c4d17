// The bubble point of a liquid mixture at a temperature, from the mixture
// model: the pressure at which the liquid of this composition begins to boil
// (equal fugacities of every component in the liquid and the first bubble of
// vapour), the saturated liquid's density and the vapour's composition. A
// status instead of a number wherever there is none.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "calculation/eos/mixture_model.hpp"

namespace gasfill::eos {

enum class BubblePointStatus {
    ok,
    noComponents,        // an empty composition, or every fraction zero
    unknownComponent,    // a CAS number the mixture model has no fluid for
    duplicateComponent,  // a component listed twice
    badFraction,         // a fraction that is not a finite number ≥ 0
    temperatureNotFinite,
    belowTemperatureRange,  // below a component's equation's lowest temperature
    aboveTemperatureRange,  // above a component's equation's highest temperature
    // No liquid distinct from its vapour: the temperature is at or above the
    // mixture's critical region (also when above every component's critical
    // temperature), or the phase that would form is not lighter than the liquid.
    aboveCriticalRegion,
    abovePressureRange,  // a bubble pressure above a component's equation's highest pressure
    noConvergence,       // the phase equilibrium did not settle
};

enum class FractionBasis { mass, mole };

struct BubblePointComponent {
    std::string_view cas;  // as in mixtureComponents()
    double fraction = 0;   // mass or mole fraction; they are scaled to sum to 1
};

struct BubblePoint {
    BubblePointStatus status = BubblePointStatus::noConvergence;
    // The figures below are set only when status is ok.
    double pressure = 0;             // Pa, absolute
    double liquidDensity = 0;        // kg/m³
    double liquidDensityGPerMl = 0;  // g/mL (= kg/L)
    double liquidMolarDensity = 0;   // mol/m³
    double vapourMolarDensity = 0;   // mol/m³
    // In the order given; a component of fraction zero (or of a mole fraction
    // below 1e-200, left out as negligible) has zero in both.
    std::vector<double> liquidMoleFractions;
    std::vector<double> vapourMoleFractions;
    int iterations = 0;  // of the phase-equilibrium iteration
};

BubblePoint bubblePoint(std::span<const BubblePointComponent> composition, FractionBasis basis,
                        double kelvin);

// The same for a model already built, with mole fractions in its order, every
// one above zero and summing to 1 (no checks of the composition).
BubblePoint bubblePointOf(const MixtureModel& model, std::span<const double> moleFractions,
                          double kelvin);

// "ok", "noComponents", ...
std::string_view bubblePointStatusName(BubblePointStatus status) noexcept;

}  // namespace gasfill::eos
