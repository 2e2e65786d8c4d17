/*
 * Runs the calculation once, copies its texts and statuses, then adds the notes that go beside
 * them. The rule that filled the displays picks the notes: composition help and P200 lines belong
 * to the low-pressure formula, while the mark for filling by pressure is taken over from the
 * outcome under either rule. Notes about a listed gas need its catalogue row, so a gas text
 * without one leaves before that part.
 */
#include "calculation/calculate_displays.hpp"

#include <optional>
#include <span>

#include "calculation/density.hpp"
#include "calculation/filling_figures.hpp"
#include "calculation/fixed_format.hpp"
#include "calculation/mixture.hpp"
#include "calculation/p200_comparison.hpp"
#include "catalogue/gas_lookup.hpp"
#include "catalogue/p200_ratios.hpp"

namespace gasfill {

namespace {

std::string compositionNote(const CalculateDisplays& shown) {
    using enum CalculationStatus;
    const std::string example = "例如：" + std::string(kCompositionExample);
    switch (shown.status) {
        case needsComposition:
            return "混合气体请输入各组分及其质量百分数，" + example;
        case badComposition:
        case compositionNot100:
        case unknownComponent:
        case duplicateComponent:
            // Reads the fault from densityText, so the caller must have copied the status and that
            // text into the displays first.
            return shown.densityText + "\n各组分的质量百分数合计为100%，" + example;
        default:
            return {};
    }
}

// "UN P200 (ADR 2025)：试验压力 30 bar 时 0.91 kg/L", the row's texts verbatim.
std::string ratioText(const P200Ratio& ratio) {
    return "UN P200 (" + std::string(kP200Edition) + ")：试验压力 " +
           std::string(ratio.testPressureText) + " bar 时 " + std::string(ratio.ratioText) +
           " kg/L";
}

std::string excessText(const P200Excess& excess) {
    // At one decimal an excess of 0.04 % would come out as 0.0 and read as no excess, so it is
    // given as "below 0.1".
    const std::string amount =
        excess.percentAbove < 0.05 ? std::string("不到 0.1") : formatFixed(excess.percentAbove, 1);
    return "高于 " + ratioText(*excess.ratio) + "，高出 " + amount + " %";
}

// Each P200 row of the gas, by rising test pressure, the ones the
// coefficient is above said so.
void describeP200(const GasRecord& record, double density, CalculateDisplays& shown) {
    const std::span<const P200Ratio> ratios = p200Ratios(record);
    if (ratios.empty()) return;
    const std::string coefficientText = formatFillingCoefficient(density);
    // The mass for a volume of 1 is the coefficient in kg/L, unrounded and from the same function
    // as the mass shown.
    const std::vector<P200Excess> excesses = aboveP200(record, fillingMass(density, 1));
    shown.massNote = "充装系数 " + coefficientText + " kg/L";
    for (const P200Ratio& ratio : ratios) {
        shown.massNote += '\n';
        const P200Excess* excess = nullptr;
        // Matches by address, not by value: the excesses must point into the very rows that
        // p200Ratios returns.
        for (const P200Excess& e : excesses)
            if (e.ratio == &ratio) excess = &e;
        shown.massNote += excess != nullptr ? excessText(*excess) : ratioText(ratio);
    }
    shown.massNote += "\nUN P200 是联合国危险货物运输的包装规定，不是本程序依据的充装规则";
    shown.massAboveP200 = !excesses.empty();
}

}  // namespace

CalculateDisplays calculateDisplays(std::string_view gasText, std::string_view lowShownText,
                                    std::string_view temperatureText, std::string_view volumeText,
                                    std::string_view workingPressureText) {
    const PressureCalculationOutcome outcome = runCalculationWithPressure(
        gasText, lowShownText, temperatureText, volumeText, workingPressureText);
    const bool byPressure = outcome.rule == FillingRule::workingPressure;
    CalculateDisplays shown;
    shown.rule = outcome.rule;
    shown.status = outcome.status;
    shown.pressureStatus = outcome.pressureStatus;
    shown.densityText = outcome.densityText;
    shown.massText = outcome.massText;
    shown.filledByPressureMark = outcome.filledByPressureMark;
    if (!byPressure) shown.densityNote = compositionNote(shown);
    if (!byPressure && outcome.status == CalculationStatus::clear) return shown;

    const std::optional<GasMatch> match = lookupGas(gasText);
    if (!match) return shown;
    const GasRecord& record = *match->record;
    if (gasText != record.name) shown.gasBoxText = record.name;
    // The pressure rule's ratio is no coefficient of the low-pressure formula:
    // P200's ratios go with that formula's coefficient only.
    if (!byPressure && outcome.status == CalculationStatus::ok) {
        // The outcome holds the density as display text, so the number is worked out again from
        // the same inputs.
        const FillingValues values = fillingValues(record, temperatureText, volumeText);
        if (values.density) describeP200(record, *values.density, shown);
    }
    // Must follow describeP200, which assigns massNote afresh and would wipe out a note put there
    // earlier.
    if (shown.filledByPressureMark)
        shown.massNote = std::string(kFilledByPressureNote) +
                         (shown.massNote.empty() ? "" : "\n" + shown.massNote);
    return shown;
}

}  // namespace gasfill
