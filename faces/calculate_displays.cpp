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

std::string pressureLine(double absolute, double temperatureC) {
    return formatFixed(temperatureC, 1) + " °C 时 " + formatFixed(absolute - kAtmosphereMPa, 3) +
           " MPa（表压），" + formatFixed(absolute, 3) + " MPa（绝压）";
}

// A mixture: where its density comes from, its bubble pressures and its UN
// 1965 class, for the density display's tooltip and description.
std::string mixtureModelNote(const FillingAnswer& answer) {
    std::string note;
    if (!answer.densityModel) return note;
    switch (*answer.densityModel) {
        case DensityModel::mixtureModel:
            addLine(note, "密度：混合物模型的泡点液体密度（各组分均有状态方程）");
            break;
        case DensityModel::idealMixing:
            addLine(note, "密度：各组分密度按理想混合计算（" +
                              std::string(answer.idealMixingComponent) +
                              "无混合物模型的状态方程）");
            break;
        case DensityModel::listedBlend:
            addLine(note, "组成与 " + std::string(answer.listedBlend->name) + " 相同：按 " +
                              std::string(answer.listedBlend->name) + " 计算");
            break;
    }
    if (answer.bubblePressure && answer.temperature)
        addLine(note, "泡点压力：" + pressureLine(*answer.bubblePressure, *answer.temperature));
    if (answer.bubblePressure70)
        addLine(note, "泡点压力：" + pressureLine(*answer.bubblePressure70, 70));
    if (answer.un1965) {
        if (const Un1965MixtureClass* mixtureClass = answer.un1965->mixtureClass)
            addLine(note, "UN 1965 类别 " + std::string(mixtureClass->name) +
                              "：UN P200 最大充装率 " +
                              std::string(mixtureClass->maxFillingRatioText) + " kg/L（试验压力 " +
                              formatFixed(mixtureClass->testPressureBar, 0) + " bar）");
        else if (answer.un1965->status == Un1965Status::outsideEveryClass)
            addLine(note, "不属于 UN 1965 的任何类别");
        else
            addLine(note, "UN 1965 类别：70 °C 或 50 °C 时混合物模型无泡点，无类别");
    }
    return note;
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
    if (const std::string model = mixtureModelNote(answer); !model.empty())
        addLine(shown.densityNote, model);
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
