#include "calculation/pressure_rule.hpp"

#include <cmath>
#include <utility>

#include "calculation/calculation.hpp"
#include "calculation/density.hpp"
#include "calculation/fixed_format.hpp"
#include "calculation/gas_class.hpp"
#include "calculation/number_text.hpp"
#include "calculation/working_pressure.hpp"

namespace gasfill {
namespace {

constexpr int kRatioDecimals = 3;
constexpr int kMassDecimals = 2;

std::string_view statusText(PressureRuleStatus status) {
    switch (status) {
        case PressureRuleStatus::noEquation:
            return kNoEquationText;
        case PressureRuleStatus::badTemperature:
            return kBadTemperatureText;
        case PressureRuleStatus::badPressure:
            return kBadPressureText;
        case PressureRuleStatus::implausiblePressure:
            return kImplausiblePressureText;
        case PressureRuleStatus::outsideEquation:
            return kOutsideEquationText;
        case PressureRuleStatus::noConvergence:
            return kNoConvergenceText;
        case PressureRuleStatus::ok:
        case PressureRuleStatus::badVolume:
            break;
    }
    return {};
}

PressureRuleOutcome stopped(PressureRuleOutcome outcome, PressureRuleStatus status) {
    outcome.status = status;
    outcome.ratioText = std::string(statusText(status));
    return outcome;
}

}  // namespace

const eos::EquationOfState* pressureRuleEquation(const GasRecord& record) noexcept {
    if (gasClassOf(record) != GasClass::highPressureLiquefied) return nullptr;
    return eos::equationForCas(record.cas);
}

PressureRatio pressureRatioAt(const eos::EquationOfState& equation, double temperatureC,
                              std::optional<double> gaugeMPa) noexcept {
    PressureRatio result;
    result.pressure = gaugeMPa;
    if (!gaugeMPa || !std::isfinite(*gaugeMPa) || !(*gaugeMPa > 0)) {
        result.status = PressureRuleStatus::badPressure;
    } else {
        const double pascal = (*gaugeMPa + kAtmosphereMPa) * 1e6;
        const eos::DensityResult density =
            eos::densityAt(equation, temperatureC + kCelsiusToKelvin, pascal);
        result.densityStatus = density.status;
        switch (density.status) {
            case eos::DensityStatus::ok:
                result.status = PressureRuleStatus::ok;
                result.ratio = density.massDensity;  // g/mL = kg/L
                break;
            case eos::DensityStatus::noConvergence:
                result.status = PressureRuleStatus::noConvergence;
                break;
            case eos::DensityStatus::temperatureNotFinite:
            case eos::DensityStatus::pressureNotPositive:
            case eos::DensityStatus::belowPressureRange:
            case eos::DensityStatus::belowTemperatureRange:
            case eos::DensityStatus::aboveTemperatureRange:
            case eos::DensityStatus::abovePressureRange:
                result.status = PressureRuleStatus::outsideEquation;
                break;
        }
    }
    result.ratioText = result.ratio ? formatFixedDown(*result.ratio, kRatioDecimals)
                                    : std::string(statusText(result.status));
    return result;
}

PressureRuleOutcome pressureRuleFilling(const GasRecord& record, std::string_view temperatureText,
                                        std::string_view volumeText,
                                        std::string_view workingPressureText,
                                        std::optional<std::string_view> testPressureText) noexcept {
    using enum PressureRuleStatus;
    PressureRuleOutcome outcome;
    outcome.equation = pressureRuleEquation(record);
    if (outcome.equation == nullptr) return stopped(std::move(outcome), noEquation);
    if (testPressureText)
        outcome.p200 =
            pressureRatioAt(*outcome.equation, kP200TemperatureC, readPressure(*testPressureText));

    outcome.temperature = readTemperature(temperatureText);
    if (!outcome.temperature || *outcome.temperature < -kCelsiusToKelvin)
        return stopped(std::move(outcome), badTemperature);

    const std::optional<double> working = readPressure(workingPressureText);
    if (working && isImplausibleWorkingPressure(*working)) {
        outcome.working.status = implausiblePressure;
        outcome.working.pressure = working;
        outcome.working.ratioText = std::string(kImplausiblePressureText);
        return stopped(std::move(outcome), implausiblePressure);
    }
    outcome.working = pressureRatioAt(*outcome.equation, *outcome.temperature, working);
    if (outcome.working.status != ok) return stopped(std::move(outcome), outcome.working.status);
    outcome.ratioText = outcome.working.ratioText;

    const auto volume = readVolume(volumeText);
    const double mass = volume ? *outcome.working.ratio * *volume : 0;
    // A volume near the largest double can overflow the product.
    if (!volume || !(*volume > 0) || !std::isfinite(mass)) {
        outcome.status = badVolume;
        outcome.massText = std::string(kBadVolumeText);
        return outcome;
    }
    outcome.status = ok;
    outcome.mass = mass;
    outcome.massText = formatFixedDown(mass, kMassDecimals);
    return outcome;
}

std::string_view pressureRuleStatusName(PressureRuleStatus status) noexcept {
    switch (status) {
        case PressureRuleStatus::ok:
            return "ok";
        case PressureRuleStatus::noEquation:
            return "noEquation";
        case PressureRuleStatus::badTemperature:
            return "badTemperature";
        case PressureRuleStatus::badPressure:
            return "badPressure";
        case PressureRuleStatus::implausiblePressure:
            return "implausiblePressure";
        case PressureRuleStatus::outsideEquation:
            return "outsideEquation";
        case PressureRuleStatus::noConvergence:
            return "noConvergence";
        case PressureRuleStatus::badVolume:
            return "badVolume";
    }
    return "unknown";
}

}  // namespace gasfill
