// The window's calculate command with the working-pressure box: which rule
// gives the result displays their texts, and whether the mass display carries
// the note that the gas is filled by its cylinder's pressure.
#pragma once

#include <string>
#include <string_view>

#include "calculation/calculation.hpp"
#include "calculation/pressure_rule.hpp"

namespace gasfill {

inline constexpr std::string_view kFilledByPressureNote = "高压液化气体：按气瓶公称工作压力充装";

enum class FillingRule {
    lowPressureFormula,  // runCalculation's result
    workingPressure,     // pressureRuleFilling's result
};

struct PressureCalculationOutcome {
    FillingRule rule = FillingRule::lowPressureFormula;
    CalculationStatus status = CalculationStatus::clear;                 // lowPressureFormula's
    PressureRuleStatus pressureStatus = PressureRuleStatus::noEquation;  // workingPressure's
    std::string densityText;
    std::string massText;
    // A high-pressure liquefied gas whose result does not come from its
    // cylinder's pressure: the mass display says kFilledByPressureNote.
    bool filledByPressureMark = false;

    bool operator==(const PressureCalculationOutcome&) const = default;
};

// Whether the window asks for the working pressure: the gas box names a
// listed gas that the pressure rule can fill (pressureRuleEquation).
bool asksWorkingPressure(std::string_view gasText) noexcept;

// runCalculation, except that a gas the pressure rule can fill, with a
// working pressure typed, is filled by that rule: the density display shows
// the rule's ratio (ρ at the temperature and the pressure, g/mL, rounded
// down) and the mass display its mass, or the rule's status. An empty
// pressure text is no pressure; for other gases the pressure text is unused.
PressureCalculationOutcome runCalculationWithPressure(
    std::string_view gasText, std::string_view lowShownText, std::string_view temperatureText,
    std::string_view volumeText, std::string_view workingPressureText) noexcept;

// The same, as it runs right after a range refresh for `gasText`.
PressureCalculationOutcome calculateForGasWithPressure(
    std::string_view gasText, std::string_view temperatureText, std::string_view volumeText,
    std::string_view workingPressureText) noexcept;

}  // namespace gasfill
