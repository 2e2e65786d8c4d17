// One filling worked out for the command line: the gas looked up from what
// the user typed (or the mixture its composition gives), the calculate
// command's outcome, the station figures and the UN P200 ratios beside them.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calculation/calculation.hpp"
#include "calculation/filling_figures.hpp"
#include "calculation/mixture.hpp"
#include "calculation/p200_comparison.hpp"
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
    // The gas text read as a composition, when it names no gas and has the
    // form of one (a "+" or "%"); its views point into input.gas.
    std::optional<MixtureParse> composition;
    // When nothing matched: near names of the gas, or of the unknown component.
    std::vector<std::string_view> suggestions;
    // The numbers read from the input's temperature, volume and tare texts,
    // read once for the calculation and the numbers written beside them.
    std::optional<double> temperature, volume, tare;
    CalculationOutcome outcome;
    StationFigures figures;
    bool badTare = false;
    // The single gas's P200 rows (empty for a mixture or a gas without
    // any), and those of them the coefficient is above.
    std::span<const P200Ratio> p200;
    std::vector<P200Excess> aboveP200;
    bool hasCoefficient = false;  // whether aboveP200 was compared at all
    // The pressure rule, when a working pressure was given for a known gas;
    // `outcome` and `figures` then show its ratio and mass.
    std::optional<PressureFilling> pressure;

    const GasRecord* record() const { return match ? match->record : nullptr; }
    // The mixture the composition gives, when it was read without a fault.
    const Mixture* mixture() const {
        return composition && composition->fault == MixtureFault::none ? &composition->mixture
                                                                       : nullptr;
    }
    // The range displays' texts: the gas's, the mixture's, or empty.
    RangeTexts range() const;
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
// way than by its listed name, the text it was found from; a mixture is its
// text as typed.
std::string matchedGasText(const FillingResult& result);

// "n-丁烷 (n-butane), from 正丁烷: 30.0 % by mass": one component of a mixture.
std::string componentText(const MixtureComponent& component);

// "the coefficient 1.245 kg/L is 36.8 % above UN P200 (ADR 2025): 0.91 kg/L
// at test pressure 30 bar", one text for each P200 row the coefficient is above.
std::vector<std::string> p200Warnings(const FillingResult& result);

// What the gas class means for filling, for a gas not filled by the
// low-pressure formula; empty for the others.
std::string classExplanation(const FillingResult& result);

}  // namespace gasfill::cli
