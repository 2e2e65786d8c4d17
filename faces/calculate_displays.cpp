#include "faces/calculate_displays.hpp"

#include "calculation/fixed_format.hpp"
#include "calculation/mixture.hpp"
#include "faces/answer_reasons.hpp"
#include "faces/answer_texts.hpp"

namespace gasfill {

namespace {

// Why the display shows the status rather than a figure, the CLI's reason
// in Chinese; for a composition at fault also how to write one.
std::string statusNote(const FillingAnswer& answer) {
    using enum FillingStatus;
    const std::string reason =
        answerReason(answer, nearNames(answer.found, answer.request.gas)).chinese;
    switch (answer.status) {
        case badComposition:
        case compositionNot100:
        case unknownComponent:
        case duplicateComponent:
        case ambiguousComponent:
            return reason + "\n各组分的质量百分数合计为100%，例如：" +
                   std::string(kCompositionExample);
        default:
            return reason;
    }
}

// "UN P200 (ADR 2025)：试验压力 30 bar 时 0.91 kg/L", the row's texts verbatim.
std::string ratioText(const P200Ratio& ratio) {
    return "UN P200 (" + std::string(kP200Edition) + ")：试验压力 " +
           std::string(ratio.testPressureText) + " bar 时 " + std::string(ratio.ratioText) +
           " kg/L";
}

std::string percentText(double percent) {
    return percent < 0.05 ? std::string("不到 0.1") : formatFixed(percent, 1);
}

void addLine(std::string& note, std::string_view line) {
    if (!note.empty()) note += '\n';
    note += line;
}

// Each P200 row of the gas, by rising test pressure, the ones the figure
// shown is above said so; and the (5)(b) ratio at the test pressure.
void describeLimits(const FillingAnswer& answer, std::string& note) {
    const bool byPressure = answer.rule == FillingRule::workingPressure;
    if (answer.p200.empty() && !answer.testPressureRatio) return;
    addLine(note, (byPressure ? "充装率 " : "充装系数 ") + answer.coefficientText + " kg/L");
    for (const P200Limit& limit : answer.p200)
        addLine(note, limit.exceeded ? "高于 " + ratioText(*limit.ratio) + "，高出 " +
                                           percentText(limit.percentAbove) + " %"
                                     : ratioText(*limit.ratio));
    if (answer.testPressureRatio) {
        std::string line = "UN P200 (5)(b)：65 °C 时达到试验压力的充装率 " +
                           answer.testPressureRatio->ratioText + " kg/L";
        if (answer.percentAboveTestPressureRatio)
            line = "高于 " + line + "，高出 " + percentText(*answer.percentAboveTestPressureRatio) +
                   " %";
        addLine(note, line);
    }
    addLine(note, "UN P200 是联合国危险货物运输的包装规定，不是本程序依据的充装规则");
}

}  // namespace

std::string_view filledByPressureNote() noexcept {
    return noteChineseText(FillingNote::filledByPressure);
}

CalculateDisplays describeForWindow(const FillingAnswer& answer, std::string_view lowShownText) {
    CalculateDisplays shown;
    if (displaysClear(answer, lowShownText)) return shown;
    shown.rule = answer.rule;
    const CalculationOutcome texts = displayTexts(answer);
    shown.status = texts.status;
    shown.densityText = texts.densityText;
    shown.massText = texts.massText;
    // badVolume shows its status in the mass display, beside the density.
    (answer.status == FillingStatus::badVolume ? shown.massNote : shown.densityNote) =
        statusNote(answer);
    if (const GasRecord* record = answer.record(); record && answer.request.gas != record->name)
        shown.gasBoxText = record->name;

    shown.filledByPressureMark = answer.has(FillingNote::filledByPressure);
    if (shown.filledByPressureMark) addLine(shown.massNote, filledByPressureNote());
    if (answer.has(FillingNote::pressureNotUsed))
        addLine(shown.massNote, noteChineseText(FillingNote::pressureNotUsed));
    if (answer.has(FillingNote::zeroComponentsLeftOut))
        addLine(shown.massNote, zeroComponentsNote(*answer.found.composition));
    if (answer.ok()) describeLimits(answer, shown.massNote);
    shown.massAboveP200 = answer.ok() && (answer.has(FillingNote::aboveP200) ||
                                          answer.has(FillingNote::aboveTestPressureRatio));
    return shown;
}

CalculateDisplays calculateDisplays(std::string_view gasText, std::string_view lowShownText,
                                    std::string_view temperatureText, std::string_view volumeText,
                                    std::string_view workingPressureText,
                                    std::string_view testPressureText) {
    FillingRequest request{gasText, temperatureText, volumeText};
    // The gas is looked up once for the box and the answer.
    const FoundGas found = findGasOrMixture(gasText);
    if (asksWorkingPressure(found)) {
        request.workingPressure = workingPressureText;
        request.testPressure = testPressureText;
    }
    return describeForWindow(answerFilling(request, found), lowShownText);
}

}  // namespace gasfill
