#include "calculation/pressure_rule.hpp"

#include <cmath>

#include "calculation/density.hpp"
#include "calculation/fixed_format.hpp"
#include "calculation/gas_class.hpp"

namespace gasfill {
namespace {

constexpr int kRatioDecimals = 3;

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
        result.status = FillingStatus::badPressure;
    } else {
        const double pascal = (*gaugeMPa + kAtmosphereMPa) * 1e6;
        const eos::DensityResult density =
            eos::densityAt(equation, temperatureC + kCelsiusToKelvin, pascal);
        result.densityStatus = density.status;
        switch (density.status) {
            case eos::DensityStatus::ok:
                result.status = FillingStatus::ok;
                result.ratio = density.massDensity;  // g/mL = kg/L
                break;
            case eos::DensityStatus::noConvergence:
                result.status = FillingStatus::noConvergence;
                break;
            case eos::DensityStatus::temperatureNotFinite:
            case eos::DensityStatus::pressureNotPositive:
            case eos::DensityStatus::belowPressureRange:
            case eos::DensityStatus::belowTemperatureRange:
            case eos::DensityStatus::aboveTemperatureRange:
            case eos::DensityStatus::abovePressureRange:
                result.status = FillingStatus::outsideEquationRange;
                break;
        }
    }
    if (result.ratio) result.ratioText = formatFixedDown(*result.ratio, kRatioDecimals);
    return result;
}

}  // namespace gasfill
