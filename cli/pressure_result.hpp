// The pressure rule's part of a command-line filling: a high-pressure
// liquefied gas filled so that the cylinder, at the highest service
// temperature, reaches its working pressure; and what every output says about
// a gas filled by pressure when no pressure was given.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calculation/pressure_rule.hpp"

namespace gasfill::cli {

struct FillingResult;

struct PressureFilling {
    PressureRuleOutcome rule;
    std::optional<double> workingPressure;  // MPa gauge, as read
    std::optional<double> testPressure;     // MPa gauge, as read; when given

    // The status of the whole answer: the working pressure's, then the test
    // pressure's, which the user asked for and which is never left out silently.
    PressureRuleStatus status() const;
};

// The rule for the result's gas and its input's pressures; the result's
// outcome and figures then show the rule's ratio and mass (so that every
// format shows them under the keys and columns it always had).
// A mixture given a pressure: then no result rather than the pressure ignored.
void applyPressureRule(FillingResult& result, std::optional<double> tare);

inline constexpr std::string_view kMixturePressureProblem =
    "a mixture is filled by the low-pressure formula, not by pressure: leave out the working "
    "pressure";

// Why the pressure rule gave no answer, quoting the input at fault; empty
// when it did.
std::string pressureProblem(const FillingResult& result);

// "filled by pressure: at 60 °C the cylinder reaches 15 MPa (working pressure)".
std::string pressureRuleLine(const FillingResult& result);

// The UN P200 (5)(b) ratio for reference, when a test pressure was asked for:
// "0.676  (UN P200 (5)(b), the transport rule, for reference: at 65 °C the
// cylinder reaches its test pressure 22.5 MPa)".
std::string p200Line(const FillingResult& result);

// How a gas that is not filled by the low-pressure formula is filled, for a
// result without a pressure: "二氧化碳 is a high-pressure liquefied gas
// (critical temperature 31.04 °C ≤ 65 °C): it is filled by the cylinder's
// pressure; give --working-pressure". Empty for the other gases, and when
// the pressure rule gave the answer.
std::string pressureNote(const FillingResult& result);

// Both notes, "; " between them when there are two.
std::string joinNotes(std::string_view first, std::string_view second);

// Why a working pressure given for a whole command (table, batch) cannot be
// used for `record`; empty when it can. `option` names it ("--working-pressure").
std::string pressureOptionProblem(const GasRecord& record, std::string_view pressureText,
                                  std::string_view option);

// A pressure in MPa as short as it reads back: "15", "12.5".
std::string pressureText(double megapascal);

inline constexpr std::string_view kWorkingPressureHelp =
    "the cylinder's working pressure (gauge), in MPa unless followed by its unit (MPa, bar, "
    "kgf/cm² or 公斤, kPa, psi); above 35 MPa it gives no result: fills a high-pressure liquefied "
    "gas by the pressure rule (the filled cylinder reaches this pressure "
    "at the highest service temperature)";
inline constexpr std::string_view kTestPressureHelp =
    "the cylinder's test pressure (gauge), MPa unless followed by its unit: adds the UN P200 "
    "(5)(b) ratio (the "
    "cylinder reaches it at 65 °C), the transport rule, for reference";

}  // namespace gasfill::cli
