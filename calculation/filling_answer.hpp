// One filling, answered once: what the gas text names, its class, the rule
// applied and why, one status, the figures unrounded and as shown, the limits
// compared with the figures shown, and the notes every face must show. The
// window, calc, table and batch only format this answer.
#pragma once

#include <bitset>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calculation/filling_status.hpp"
#include "calculation/gas_class.hpp"
#include "calculation/mixture.hpp"
#include "calculation/number_text.hpp"
#include "calculation/p200_comparison.hpp"
#include "calculation/pressure_rule.hpp"
#include "calculation/un1965_class.hpp"
#include "catalogue/gas_lookup.hpp"
#include "catalogue/p200_ratios.hpp"

namespace gasfill {

class PressureRatioCache;

// The texts of one filling as the person gave them. An absent or empty
// pressure text is no pressure.
struct FillingRequest {
    std::string_view gas;
    std::string_view temperature;  // °C, the highest the filled vessel can reach
    std::string_view volume;       // L of water volume
    std::optional<std::string_view> workingPressure = std::nullopt;  // the cylinder's, gauge
    std::optional<std::string_view> testPressure = std::nullopt;     // the cylinder's, gauge
    std::optional<std::string_view> tare = std::nullopt;             // kg, the empty cylinder
};

// What a gas text names: a listed gas, a composition (read or at fault), a
// mixture's name without its composition, or nothing.
struct FoundGas {
    std::optional<GasMatch> match;
    // The text read as a composition, when it names no gas and has the form
    // of one; its views point into the text it was found from.
    std::optional<MixtureParse> composition;
    bool mixtureNameOnly = false;  // 液化石油气, LPG
    // The gases a name of several stands for (C4: n-丁烷, 异丁烷), listed names.
    std::vector<std::string_view> ambiguousNames;

    // A fluid of the mixture model named alone that has no catalogue row.
    const eos::EquationOfState* modelOnly = nullptr;

    const GasRecord* record() const { return match ? match->record : nullptr; }
    const Mixture* mixture() const {
        return composition && composition->fault == MixtureFault::none ? &composition->mixture
                                                                       : nullptr;
    }
    // A composition of one gas alone ("二氧化碳 100%") is that gas.
    const GasRecord* singleGas() const;
};

FoundGas findGasOrMixture(std::string_view text);

// Why the rule applies.
enum class RuleReason {
    none,                  // no gas or mixture to fill
    lowPressureClass,      // a low-pressure liquefied gas or mixture: the formula
    noWorkingPressure,     // filled by pressure, none given: the formula's figures shown
    workingPressureGiven,  // filled by pressure, the equation of state at the pressure
};

struct FillingAnswer {
    FillingRequest request;
    FoundGas found;
    // The class: the gas's, or for a mixture that of its component with the
    // lowest critical temperature (one high-pressure component makes a
    // high-pressure mixture). `classedBy` is that gas.
    std::optional<GasClass> gasClass;
    const GasRecord* classedBy = nullptr;
    RangeTexts range;
    FillingRule rule = FillingRule::lowPressureFormula;
    RuleReason reason = RuleReason::none;
    const eos::EquationOfState* equation = nullptr;  // the pressure rule's

    FillingStatus status = FillingStatus::clear;
    // A mixture's component the status is about: above its critical
    // temperature (supercritical), below its range (belowRange).
    const GasRecord* statusComponent = nullptr;
    // badPressure, outsideEquationRange, noConvergence: whether the test
    // pressure rather than the working pressure is at fault.
    bool testPressureAtFault = false;

    // The numbers read from the request's texts; the pressures in MPa gauge,
    // the pressures also as typed (their figures and units).
    std::optional<double> temperature, volume, tare, workingPressure, testPressure;
    std::optional<PressureReading> workingPressureReading, testPressureReading;

    // The figures, unrounded: the density (g/mL) of the formula or the
    // pressure rule's ratio (kg/L); the coefficient, mass per litre of water
    // volume (kg/L); the mass and the gross (kg).
    std::optional<double> density, coefficient, mass, gross;
    // The same as shown: "0.000", "0.000", "0.00" and tare + mass shown exactly.
    std::string densityText, coefficientText, massText, grossText;

    // The gas's UN P200 ratios, each compared with the coefficient shown
    // (the formula's, or the pressure rule's ratio); empty when the gas has
    // none or there is no coefficient.
    std::vector<P200Limit> p200;
    std::span<const P200Ratio> p200Rows;  // the gas's rows, compared or not
    // UN P200 (5)(b): the ratio at 65 °C and the test pressure, when a test
    // pressure was given to the pressure rule, and how far the ratio shown is above it.
    std::optional<PressureRatio> testPressureRatio;
    std::optional<double> percentAboveTestPressureRatio;

    std::bitset<static_cast<std::size_t>(kLastFillingNote) + 1> notes;

    // A mixture: where its density comes from; for idealMixing the first
    // component without an equation (the reason), for listedBlend the row used.
    std::optional<DensityModel> densityModel;
    std::string_view idealMixingComponent;
    const GasRecord* listedBlend = nullptr;
    // A mixture under the model: its bubble pressure, MPa absolute, at the
    // temperature entered and at 70 °C.
    std::optional<double> bubblePressure, bubblePressure70;
    // A mixture under the model: its UN 1965 class, and that class's P200
    // ratio as a row compared with the coefficient shown (in `p200`).
    std::optional<Un1965Classification> un1965;
    // Where a working pressure is given and the vapour pressure is known:
    // whether it is at most the working pressure, and that vapour pressure
    // (MPa gauge) at cylinderCheckTemperature (°C).
    std::optional<bool> cylinderSuits;
    std::optional<double> cylinderVapourPressure, cylinderCheckTemperature;

    bool has(FillingNote note) const { return notes.test(static_cast<std::size_t>(note)); }
    bool ok() const { return status == FillingStatus::ok; }
    bool aboveP200() const { return has(FillingNote::aboveP200); }
    bool p200Compared() const { return !p200.empty(); }
    const GasRecord* record() const { return found.record(); }
    const Mixture* mixture() const { return found.mixture(); }
    // The row whose coefficients fill: the gas's, or the listed blend's.
    const GasRecord* row() const { return record() != nullptr ? record() : listedBlend; }
};

// The temperature at which a cylinder's working pressure is compared with
// the gas's vapour pressure, unless a higher one is entered.
inline constexpr double kCylinderCheckTemperatureC = 60;

// The answer for a request; the texts of `request` must outlive it.
FillingAnswer answerFilling(const FillingRequest& request);
// The same with the gas text already found (findGasOrMixture of request.gas,
// whose views must outlive the answer), and pressure-rule solves remembered
// in `cache` when one is given.
FillingAnswer answerFilling(const FillingRequest& request, const FoundGas& found,
                            PressureRatioCache* cache = nullptr);

// Whether a working pressure can fill the gas the text names: a gas (or a
// composition of one gas) filled by pressure, with an equation of state.
bool asksWorkingPressure(std::string_view gasText) noexcept;
// The same for a gas text already found.
bool asksWorkingPressure(const FoundGas& found) noexcept;

}  // namespace gasfill
