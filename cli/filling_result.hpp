// One filling worked out for the command line: the gas looked up from what
// the user typed, the calculate command's outcome and the station figures.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calculation/calculation.hpp"
#include "calculation/filling_figures.hpp"
#include "catalogue/gas_lookup.hpp"
#include "cli/pressure_result.hpp"

namespace gasfill::cli {

struct FillingInput {
    std::string_view gas;
    std::string_view temperature;          // °C, the highest the filled vessel can reach
    std::string_view volume;               // L of water volume
    std::optional<std::string_view> tare;  // kg, the empty cylinder on the scale
    std::optional<std::string_view> pressure =
        std::nullopt;                              // the cylinder's working pressure, as written
    std::span<const std::string_view> extra = {};  // a batch record's other fields, passed through
    std::optional<std::string_view> testPressure = std::nullopt;  // only with `pressure`
};

struct FillingResult {
    FillingInput input;
    std::optional<GasMatch> match;
    std::vector<std::string_view> suggestions;  // only when nothing matched
    CalculationOutcome outcome;
    StationFigures figures;
    bool badTare = false;
    // The pressure rule, when a working pressure was given for a known gas;
    // `outcome` and `figures` then show its ratio and mass.
    std::optional<PressureFilling> pressure;

    const GasRecord* record() const { return match ? match->record : nullptr; }
    bool ok() const {
        return outcome.status == CalculationStatus::ok && !badTare && !pressureFailure();
    }
    // The pressure rule's status when that is what stopped the answer.
    std::optional<PressureRuleStatus> pressureFailure() const;
    // The status's JSON name, or "badTare" when only the tare is wrong.
    std::string_view status() const;
    // Why the result is not ok, quoting the input at fault; empty when it is.
    std::string problem() const;
};

inline constexpr std::string_view kBadTareStatus = "badTare";

// What a gas text names: the row, or the names to suggest when it names none.
struct GasFinding {
    std::optional<GasMatch> match;
    std::vector<std::string_view> suggestions;
};

GasFinding findGasNamed(std::string_view text);

// The result refers to the texts of `input`, which must outlive it.
FillingResult computeFilling(const FillingInput& input);
// The same with the gas already found from `input.gas`.
FillingResult computeFilling(const FillingInput& input, const GasFinding& gas);

// A tare in kg: a number at or above zero, optionally followed by "kg" (any
// case), "千克" or "公斤", blanks allowed before it.
std::optional<double> readTare(std::string_view text);

// "氨 (ammonia), from 液氨": the listed gas and, when it was found another
// way than by its listed name, the text it was found from.
std::string matchedGasText(const FillingResult& result);

// What the gas class means for filling, for a gas not filled by the
// low-pressure formula; empty for the others.
std::string classExplanation(const FillingResult& result);

}  // namespace gasfill::cli
