/*
 * Chooses between two ways of filling a cylinder and puts either result into one outcome for the
 * displays. The gas text is looked up first; the pressure rule runs only if that gas has an
 * equation and both the range and a pressure are present. Every other input goes to
 * runCalculation. Both entry points share this choice, the second supplying a freshly refreshed
 * range.
 */
#include "calculation/pressure_calculation.hpp"

#include <optional>
#include <utility>

#include "calculation/gas_class.hpp"
#include "catalogue/gas_catalogue.hpp"
#include "catalogue/gas_lookup.hpp"

namespace gasfill {

namespace {

// The row the gas box names, found as the range refresh and the calculate command find it.
const GasRecord* listedGas(std::string_view gasText) noexcept {
    const std::optional<GasMatch> match = lookupGas(gasText);
    return match ? match->record : nullptr;
}

}  // namespace

bool asksWorkingPressure(std::string_view gasText) noexcept {
    const GasRecord* record = listedGas(gasText);
    return record != nullptr && pressureRuleEquation(*record) != nullptr;
}

PressureCalculationOutcome runCalculationWithPressure(
    std::string_view gasText, std::string_view lowShownText, std::string_view temperatureText,
    std::string_view volumeText, std::string_view workingPressureText) noexcept {
    PressureCalculationOutcome result;
    const GasRecord* record = gasText.empty() ? nullptr : listedGas(gasText);
    // The displays clear, as without a pressure, when the range is not shown.
    if (record != nullptr && !lowShownText.empty() && !workingPressureText.empty() &&
        pressureRuleEquation(*record) != nullptr) {
        PressureRuleOutcome rule =
            pressureRuleFilling(*record, temperatureText, volumeText, workingPressureText);
        // `status` stays at its default here, so a reader of the outcome must look at `rule`
        // before choosing which status to use.
        result.rule = FillingRule::workingPressure;
        result.pressureStatus = rule.status;
        result.densityText = std::move(rule.ratioText);
        result.massText = std::move(rule.massText);
        return result;
    }
    CalculationOutcome outcome = runCalculation(gasText, lowShownText, temperatureText, volumeText);
    result.status = outcome.status;
    result.densityText = std::move(outcome.densityText);
    result.massText = std::move(outcome.massText);
    // Reached also by a gas that has an equation while its pressure box is empty. Cleared displays
    // get no mark.
    result.filledByPressureMark = record != nullptr && outcome.status != CalculationStatus::clear &&
                                  gasClassOf(*record) == GasClass::highPressureLiquefied;
    return result;
}

PressureCalculationOutcome calculateForGasWithPressure(
    std::string_view gasText, std::string_view temperatureText, std::string_view volumeText,
    std::string_view workingPressureText) noexcept {
    // The temporary range lasts until the call returns, so its low text can be passed as a view.
    return runCalculationWithPressure(gasText, refreshRange(gasText).low, temperatureText,
                                      volumeText, workingPressureText);
}

}  // namespace gasfill
