// The names gasfill-cli gives statuses, match kinds and gas classes in its
// JSON; the CSV and the table's status column use the same names.
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "calculation/calculation.hpp"
#include "calculation/filling_figures.hpp"
#include "calculation/pressure_rule.hpp"
#include "catalogue/gas_lookup.hpp"

namespace gasfill {

NLOHMANN_JSON_SERIALIZE_ENUM(CalculationStatus,
                             {
                                 {CalculationStatus::ok, "ok"},
                                 {CalculationStatus::clear, "clear"},
                                 {CalculationStatus::unknownGas, "unknownGas"},
                                 {CalculationStatus::badTemperature, "badTemperature"},
                                 {CalculationStatus::supercritical, "supercritical"},
                                 {CalculationStatus::badVolume, "badVolume"},
                                 {CalculationStatus::belowRange, "belowRange"},
                                 {CalculationStatus::needsComposition, "needsComposition"},
                                 {CalculationStatus::badComposition, "badComposition"},
                                 {CalculationStatus::compositionNot100, "compositionNot100"},
                                 {CalculationStatus::unknownComponent, "unknownComponent"},
                                 {CalculationStatus::ambiguousGas, "ambiguousGas"},
                                 {CalculationStatus::ambiguousComponent, "ambiguousComponent"},
                                 {CalculationStatus::duplicateComponent, "duplicateComponent"},
                             })

NLOHMANN_JSON_SERIALIZE_ENUM(GasMatchKind,
                             {
                                 {GasMatchKind::listedName, "listedName"},
                                 {GasMatchKind::englishName, "englishName"},
                                 {GasMatchKind::casNumber, "casNumber"},
                                 {GasMatchKind::refrigerantNumber, "refrigerantNumber"},
                                 {GasMatchKind::alias, "alias"},
                             })

NLOHMANN_JSON_SERIALIZE_ENUM(GasClass,
                             {
                                 {GasClass::lowPressureLiquefied, "lowPressureLiquefied"},
                                 {GasClass::highPressureLiquefied, "highPressureLiquefied"},
                                 {GasClass::permanent, "permanent"},
                             })

NLOHMANN_JSON_SERIALIZE_ENUM(PressureRuleStatus,
                             {
                                 {PressureRuleStatus::ok, "ok"},
                                 {PressureRuleStatus::noEquation, "noEquation"},
                                 {PressureRuleStatus::badTemperature, "badTemperature"},
                                 {PressureRuleStatus::badPressure, "badPressure"},
                                 {PressureRuleStatus::implausiblePressure, "implausiblePressure"},
                                 {PressureRuleStatus::outsideEquation, "outsideEquationRange"},
                                 {PressureRuleStatus::noConvergence, "noConvergence"},
                                 {PressureRuleStatus::badVolume, "badVolume"},
                             })

}  // namespace gasfill

namespace gasfill::cli {

// The JSON name of `status`, for the texts that are not JSON.
std::string_view statusName(CalculationStatus status);
// Takes its text from the PressureRuleStatus table above, so the result can differ from the
// enumerator: outsideEquation gives "outsideEquationRange". The name "badVolume" occurs in both
// status tables, so a reader of the output cannot tell from it alone which enum it came from. The
// view points into a table kept for the whole run; callers may store it without copying.
std::string_view statusName(PressureRuleStatus status);

}  // namespace gasfill::cli
