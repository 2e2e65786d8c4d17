#include "cli/pressure_result.hpp"

#include <array>
#include <charconv>

#include "calculation/density.hpp"
#include "calculation/filling_figures.hpp"
#include "calculation/fixed_format.hpp"
#include "calculation/gas_class.hpp"
#include "calculation/number_text.hpp"
#include "calculation/working_pressure.hpp"
#include "cli/filling_result.hpp"
#include "cli/terminal_text.hpp"

namespace gasfill::cli {
namespace {

// A number as short as it reads back, as the pressures and temperatures typed.
std::string shortest(double value) {
    std::array<char, 32> buffer{};
    // Negative zero also equals 0, so it is replaced by 0.0 and prints as "0" instead of "-0". The
    // shortest form of a double fits well within 32 characters.
    const auto end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value == 0 ? 0.0 : value).ptr;
    return {buffer.data(), end};
}

std::string celsius(double kelvin) {
    return formatFixed(kelvin - kCelsiusToKelvin, 2);
}

// A bad volume still counts as an answer: the ratio is shown without it, and only the masses are
// missing.
bool isAnswer(PressureRuleStatus status) {
    return status == PressureRuleStatus::ok || status == PressureRuleStatus::badVolume;
}

std::string badPressureProblem(std::string_view which, std::string_view text) {
    return std::string(which) + " " + quoteArgument(text) +
           " is not a pressure above 0 (MPa, or a number followed by MPa, bar, kgf/cm², kPa or "
           "psi)";
}

std::string noEquationProblem(const GasRecord& record) {
    const std::string name(record.name);
    const std::string critical(record.rangeHigh);
    // The first two classes are refused because of how the gas is filled. A high-pressure
    // liquefied gas leaves the switch and gets the last message, since there the rule would fit
    // and only the equation is lacking.
    switch (gasClassOf(record)) {
        case GasClass::lowPressureLiquefied:
            return name + " is a low-pressure liquefied gas (critical temperature " + critical +
                   " °C > 65 °C): it is filled by the low-pressure formula, not by pressure; "
                   "leave out the working pressure";
        case GasClass::permanent:
            return name + " is a permanent gas (critical temperature " + critical +
                   " °C ≤ -50 °C): gasfill has no filling rule by pressure for it";
        case GasClass::highPressureLiquefied:
            break;
    }
    return name +
           " is a high-pressure liquefied gas, but gasfill has no equation of state for "
           "it: no answer by the pressure rule";
}

// Why one of the two pressures gave no ratio.
std::string ratioProblem(const FillingResult& result, const PressureRatio& ratio,
                         std::string_view which, std::string_view text, double temperatureC) {
    const GasRecord& record = *result.record();
    const eos::EquationOfState& equation = *result.pressure->rule.equation;
    switch (ratio.status) {
        case PressureRuleStatus::badPressure:
            return badPressureProblem(which, text);
        case PressureRuleStatus::implausiblePressure:
            if (const auto reading = readPressureReading(text))
                return implausiblePressureReason(*reading);
            break;
        case PressureRuleStatus::outsideEquation:
            return "at " + shortest(temperatureC) + " °C and " + shortest(*ratio.pressure) +
                   " MPa (" + std::string(which) + ") " + std::string(record.name) +
                   " is outside the range of its equation of state (" + celsius(equation.tripleT) +
                   " to " + celsius(equation.maxT) + " °C, up to " + shortest(equation.maxP / 1e6) +
                   " MPa absolute): no result";
        case PressureRuleStatus::noConvergence:
            return "the equation of state of " + std::string(record.name) +
                   " gives no stable density at " + shortest(temperatureC) + " °C and " +
                   shortest(*ratio.pressure) + " MPa (" + std::string(which) + "): no result";
        default:
            break;
    }
    return {};
}

}  // namespace

PressureRuleStatus PressureFilling::status() const {
    // A test pressure can only lower an answer that is otherwise ok: with the rule ok and p200 at
    // badPressure the result is badPressure, but a rule at badVolume stays badVolume whatever p200
    // says.
    if (rule.status != PressureRuleStatus::ok || !rule.p200) return rule.status;
    return rule.p200->status;
}

// For a result with a record, input.pressure must be set, as it is dereferenced below; a result
// without a record returns before that.
void applyPressureRule(FillingResult& result, std::optional<double> tare) {
    const FillingInput& input = result.input;
    PressureFilling filling;
    if (result.record() == nullptr) {
        // A mixture: no equation of state, and never a pressure passed over in silence.
        filling.rule.status = PressureRuleStatus::noEquation;
        // Outcome and figures are both replaced, so that no density, mass or gross mass computed
        // earlier remains beside the refusal.
        result.outcome = {CalculationStatus::clear, std::string(kNoEquationText), {}};
        result.figures = {};
        result.pressure = std::move(filling);
        return;
    }
    filling.rule = pressureRuleFilling(*result.record(), input.temperature, input.volume,
                                       *input.pressure, input.testPressure);
    filling.workingPressure = readPressure(*input.pressure);
    if (input.testPressure) filling.testPressure = readPressure(*input.testPressure);

    CalculationOutcome& outcome = result.outcome;
    outcome.densityText = filling.rule.ratioText;
    outcome.massText = filling.rule.massText;
    // Only three statuses have a counterpart in CalculationStatus. With the others outcome.status
    // keeps the value it had on entry, so it must not be read alone to decide whether the pressure
    // rule succeeded.
    switch (filling.rule.status) {
        case PressureRuleStatus::ok:
            outcome.status = CalculationStatus::ok;
            break;
        case PressureRuleStatus::badTemperature:
            outcome.status = CalculationStatus::badTemperature;
            break;
        case PressureRuleStatus::badVolume:
            outcome.status = CalculationStatus::badVolume;
            break;
        default:  // FillingResult::pressureFailure names these
            break;
    }
    // The ratio is the mass per litre: the coefficient a station fills by.
    result.figures.coefficientText = isAnswer(filling.rule.status) ? filling.rule.ratioText : "";
    // Cleared first because a gross mass may be left from before; a new one needs both a mass from
    // the rule and a tare, so a bad volume leaves it empty even though the ratio is shown.
    result.figures.grossText.clear();
    if (filling.rule.status == PressureRuleStatus::ok && tare)
        result.figures.grossText = formatGrossMass(*tare, filling.rule.massText);
    // Must come last: the lines above still read the ratio and mass texts from `filling`, which is
    // moved from here.
    result.pressure = std::move(filling);
}

std::string pressureProblem(const FillingResult& result) {
    // Tested before noEquation, which a mixture also carries, because noEquationProblem needs a
    // gas record and a mixture has none.
    if (result.pressure && result.mixture() != nullptr) return std::string(kMixturePressureProblem);
    if (!result.pressure || result.record() == nullptr) return {};
    const PressureRuleOutcome& rule = result.pressure->rule;
    const FillingInput& input = result.input;
    if (rule.status == PressureRuleStatus::noEquation) return noEquationProblem(*result.record());
    // The working pressure is blamed only when its ratio failed with the same status as the whole
    // rule. If the rule says badVolume while the working ratio is ok, the two differ and the test
    // pressure is looked at next.
    if (rule.status != PressureRuleStatus::ok && rule.temperature &&
        rule.working.status == rule.status)
        return ratioProblem(result, rule.working, "working pressure", *input.pressure,
                            *rule.temperature);
    // Reached only when the working pressure has no problem to report, so one message is given
    // even if both pressures fail. The temperature passed is the fixed one of P200, not the
    // highest service temperature, because this ratio is calculated at it.
    if (rule.p200 && !isAnswer(rule.p200->status) && input.testPressure)
        return ratioProblem(result, *rule.p200, "test pressure", *input.testPressure,
                            kP200TemperatureC);
    return {};
}

std::string pressureRuleLine(const FillingResult& result) {
    if (!result.pressure || result.pressure->rule.status == PressureRuleStatus::noEquation)
        return {};
    const PressureFilling& filling = *result.pressure;
    if (!filling.rule.temperature ||
        filling.rule.working.status == PressureRuleStatus::badPressure ||
        filling.rule.working.status == PressureRuleStatus::implausiblePressure)
        return "filled by pressure: the cylinder reaches its working pressure at the highest "
               "temperature";
    return "filled by pressure: at " + shortest(*result.pressure->rule.temperature) +
           " °C the cylinder reaches " + pressureText(*result.pressure->workingPressure) +
           " MPa (working pressure)";
}

std::string p200Line(const FillingResult& result) {
    if (!result.pressure || !result.pressure->rule.p200) return {};
    const PressureRatio& p200 = *result.pressure->rule.p200;
    std::string line = p200.ratioText;
    // The explanation quotes the pressure reached, so it is added only to a ratio that succeeded;
    // otherwise the line is the ratio's text alone.
    if (p200.status == PressureRuleStatus::ok)
        line +=
            "  (UN P200 (5)(b), the transport rule, for reference: at 65 °C the cylinder "
            "reaches its test pressure " +
            pressureText(*p200.pressure) + " MPa)";
    return line;
}

std::string pressureNote(const FillingResult& result) {
    const GasRecord* record = result.record();
    // Silent once a pressure was given, even if the rule then failed: pressureProblem explains
    // that case.
    if (record == nullptr || result.pressure ||
        gasClassOf(*record) != GasClass::highPressureLiquefied)
        return {};
    std::string note = std::string(record->name) + " is " + classExplanation(result);
    // The remark is about a density on show, which the low-pressure formula also gives when only
    // the volume is bad; for other statuses it would refer to nothing.
    const CalculationStatus status = result.outcome.status;
    if (status == CalculationStatus::ok || status == CalculationStatus::badVolume)
        note += "; the density shown is the low-pressure formula's, not the pressure rule's answer";
    return note;
}

std::string joinNotes(std::string_view first, std::string_view second) {
    if (first.empty()) return std::string(second);
    if (second.empty()) return std::string(first);
    return std::string(first) + "; " + std::string(second);
}

std::string pressureOptionProblem(const GasRecord& record, std::string_view pressureText,
                                  std::string_view option) {
    if (pressureRuleEquation(record) == nullptr) return noEquationProblem(record);
    const auto pressure = readPressureReading(pressureText);
    if (!pressure || !(pressure->megapascal > 0)) return badPressureProblem(option, pressureText);
    if (isImplausibleWorkingPressure(pressure->megapascal))
        return std::string(option) + ": " + implausiblePressureReason(*pressure);
    return {};
}

std::string pressureText(double megapascal) {
    return shortest(megapascal);
}

}  // namespace gasfill::cli
