#include "faces/answer_reasons.hpp"

#include <array>
#include <charconv>

#include "calculation/ambiguous_name.hpp"
#include "calculation/density.hpp"
#include "calculation/fixed_format.hpp"
#include "calculation/mixture.hpp"
#include "calculation/working_pressure.hpp"
#include "faces/answer_texts.hpp"

namespace gasfill {

namespace {

// The shortest text that reads back as `value`: "90", "100.5".
std::string shortest(double value) {
    std::array<char, 32> buffer{};
    const auto end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value == 0 ? 0.0 : value).ptr;
    return {buffer.data(), end};
}

std::string celsius(double kelvin) {
    return formatFixed(kelvin - kCelsiusToKelvin, 2);
}

std::string inQuotes(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

std::string asTyped(std::string_view text) {
    return std::string(text);
}

// “丙垸”: what was typed, in a Chinese sentence.
std::string chineseQuoted(std::string_view text) {
    return "“" + std::string(text) + "”";
}

// "a、b、c".
std::string chineseList(std::span<const std::string_view> names) {
    std::string text;
    for (std::string_view name : names) text += (text.empty() ? "" : "、") + std::string(name);
    return text;
}

// One reason builder per answer: the typed texts as the English style writes them.
class Reasons {
  public:
    Reasons(const FillingAnswer& answer, std::span<const std::string_view> suggestions,
            const TypedTextStyle& style)
        : answer_(answer),
          request_(answer.request),
          suggestions_(suggestions),
          quoted_(style.quoted != nullptr ? style.quoted : inQuotes),
          plain_(style.plain != nullptr ? style.plain : asTyped) {}

    AnswerReason reason() const;

  private:
    const FillingAnswer& answer_;
    const FillingRequest& request_;
    std::span<const std::string_view> suggestions_;
    std::string (*quoted_)(std::string_view);
    std::string (*plain_)(std::string_view);

    const MixtureParse& composition() const { return *answer_.found.composition; }

    // "二氧化碳", or "the mixture": the subject of the class's explanation.
    std::string subject() const {
        return answer_.record() != nullptr ? std::string(answer_.record()->name) : "the mixture";
    }
    std::string chineseSubject() const {
        return answer_.record() != nullptr ? std::string(answer_.record()->name) : "该混合气体";
    }

    std::string withSuggestions(std::string text) const {
        // Other gases, never "did you mean": a near name is not the same gas.
        for (std::size_t i = 0; i < suggestions_.size(); ++i)
            text += (i == 0 ? ": not found; other gases with similar names: " : ", ") +
                    plain_(suggestions_[i]);
        return text + " (see 'gasfill-cli list')";
    }
    std::string withChineseSuggestions(std::string text) const {
        if (suggestions_.empty()) return text + "：请从气体列表中选择";
        return text + "；名称相近的其他气体：" + chineseList(suggestions_);
    }

    // The temperature as read: "-196.4 °C".
    std::string temperatureRead() const { return shortest(*answer_.temperature) + " °C"; }

    AnswerReason ofBelowRange() const;
    AnswerReason ofSupercritical() const;
    AnswerReason ofBadComposition() const;
    AnswerReason noEquation() const;
    AnswerReason ofPressure() const;
    AnswerReason ofCylinder() const;
};

// The vapour pressure at the check's temperature above the working pressure.
AnswerReason Reasons::ofCylinder() const {
    const std::string vapour = formatFixed(*answer_.cylinderVapourPressure, 3);
    const std::string at = formatFixed(*answer_.cylinderCheckTemperature, 1);
    const std::string working = shortest(*answer_.workingPressure);
    return {"该气瓶不能充装此气体：其 " + at + " °C 时的蒸气压 " + vapour +
                " MPa（表压）高于气瓶公称工作压力 " + working + " MPa",
            "this cylinder may not hold this gas: its vapour pressure " + vapour +
                " MPa gauge at " + at + " °C is above the cylinder's working pressure " + working +
                " MPa"};
}

AnswerReason Reasons::ofBelowRange() const {
    if (answer_.densityModel == DensityModel::mixtureModel && answer_.statusComponent == nullptr)
        return {"温度 " + temperatureRead() + " 低于某组分状态方程的范围：无结果",
                "temperature " + quoted_(request_.temperature) +
                    " °C is below the range of a component's equation of state: no result"};
    const GasRecord& gas =
        answer_.statusComponent != nullptr ? *answer_.statusComponent : *answer_.record();
    const std::string name(gas.name), low(gas.rangeLow);
    const std::string english = "temperature " + quoted_(request_.temperature) +
                                " °C is below the lower range limit of " + name + " (" + low;
    if (answer_.mixture() != nullptr)
        return {"温度 " + temperatureRead() + " 低于混合气体组分" + name + "的范围下限 " + low +
                    " °C：无结果",
                english + " °C), a component of the mixture: no result"};
    return {"温度 " + temperatureRead() + " 低于" + name + "的范围下限 " + low +
                " °C：密度关联式在此温度以下无结果",
            english + " °C): the density correlation gives no result there"};
}

AnswerReason Reasons::ofSupercritical() const {
    const std::string explanation = classExplanation(answer_);
    const std::string tail = explanation.empty() ? "" : "; " + explanation;
    const std::string chineseExplanation = classExplanationInChinese(answer_);
    const std::string chineseTail =
        chineseExplanation.empty() ? "" : "\n" + chineseSubject() + "是" + chineseExplanation;
    if (answer_.mixture() != nullptr && answer_.statusComponent == nullptr)
        return {"温度 " + temperatureRead() +
                    " 处于或高于该混合气体（按混合物模型）的临界区：没有液相" + chineseTail,
                "temperature " + quoted_(request_.temperature) +
                    " °C is at or above the mixture's critical region by the mixture model: "
                    "there is no liquid" +
                    tail};
    if (answer_.listedBlend != nullptr) {
        const std::string blend(answer_.listedBlend->name),
            critical(answer_.listedBlend->rangeHigh);
        return {"温度 " + temperatureRead() + " 高于" + blend + "的临界温度 " + critical +
                    " °C：没有液相",
                "temperature " + quoted_(request_.temperature) +
                    " °C is above the critical temperature of " + blend + " (" + critical +
                    " °C): there is no liquid"};
    }
    const bool ofComponent = answer_.mixture() != nullptr;
    const GasRecord& gas = ofComponent ? *answer_.statusComponent : *answer_.record();
    const std::string name(gas.name), critical(gas.rangeHigh);
    const std::string english = "temperature " + quoted_(request_.temperature) +
                                " °C is above the critical temperature of " + name + " (" +
                                critical;
    if (ofComponent)
        return {"温度 " + temperatureRead() + " 高于混合气体组分" + name + "的临界温度 " +
                    critical + " °C：没有液相" + chineseTail,
                english + " °C), a component of the mixture: there is no liquid" + tail};
    return {"温度 " + temperatureRead() + " 高于" + name + "的临界温度 " + critical +
                " °C：没有液相" + chineseTail,
            english + " °C): there is no liquid" + tail};
}

AnswerReason Reasons::ofBadComposition() const {
    const std::string_view part = composition().faultName;
    const std::string example(kCompositionExample);
    const std::string english = "composition " + quoted_(request_.gas) + ": ";
    const std::string chinese = "组成" + chineseQuoted(request_.gas);
    const std::string how =
        "write each component as a gas name and its mass percentage, joined "
        "by \"+\", e.g. " +
        example;
    if (part.empty())
        return {chinese + "中有空的组分：每个组分写气体名称及其质量百分数，以“+”连接",
                english + "a component is empty; " + how};
    return {chinese + "中" + chineseQuoted(part) +
                "无法读取：每个组分写气体名称及其质量百分数（大于 0，不超过 100），以“+”连接",
            english + "cannot read " + quoted_(part) + "; " + how};
}

AnswerReason Reasons::noEquation() const {
    if (answer_.gasClass == GasClass::permanent) {
        const std::string critical(answer_.classedBy->rangeHigh);
        return {chineseSubject() + "是永久气体（临界温度 " + critical +
                    " °C ≤ -50 °C）：本程序没有按压力充装的规则",
                subject() + " is a permanent gas (critical temperature " + critical +
                    " °C ≤ -50 °C): gasfill has no filling rule by pressure for it"};
    }
    if (answer_.record() == nullptr)
        return {"该混合气体是" + classExplanationInChinese(answer_) +
                    "；本程序没有该混合气体的状态方程，无法按压力规则计算",
                "the mixture is " + classExplanation(answer_) +
                    "; gasfill has no equation of state for this mixture: no answer by the "
                    "pressure rule"};
    return {chineseSubject() + "是高压液化气体，但本程序没有它的状态方程，无法按压力规则计算",
            subject() +
                " is a high-pressure liquefied gas, but gasfill has no equation of state for "
                "it: no answer by the pressure rule"};
}

AnswerReason Reasons::ofPressure() const {
    const bool test = answer_.testPressureAtFault;
    const std::string_view which = test ? "test pressure" : "working pressure";
    const std::string_view chineseWhich = test ? "试验压力" : "公称工作压力";
    const std::string_view typed =
        test ? request_.testPressure.value_or("") : request_.workingPressure.value_or("");
    switch (answer_.status) {
        case FillingStatus::badPressure:
            return {std::string(chineseWhich) + chineseQuoted(typed) +
                        "不是大于 0 的压力（单位为 MPa，或在数字后写 MPa、bar、kgf/cm²、kPa、psi）",
                    std::string(which) + " " + quoted_(typed) +
                        " is not a pressure above 0 (MPa, or a number followed by MPa, bar, "
                        "kgf/cm², kPa or psi)"};
        case FillingStatus::implausiblePressure:
            return {implausiblePressureHint(*answer_.workingPressureReading),
                    implausiblePressureReason(*answer_.workingPressureReading)};
        case FillingStatus::testBelowWorking: {
            const std::string testMPa = shortest(*answer_.testPressure) + " MPa";
            const std::string workingMPa = shortest(*answer_.workingPressure) + " MPa";
            return {"试验压力 " + testMPa + " 低于公称工作压力 " + workingMPa +
                        "：气瓶的试验压力高于其工作压力，请核对两者",
                    "test pressure " + quoted_(request_.testPressure.value_or("")) + " (" +
                        testMPa + ") is below the working pressure " +
                        quoted_(request_.workingPressure.value_or("")) + " (" + workingMPa +
                        "): a cylinder's test pressure is above its working pressure; check "
                        "both"};
        }
        case FillingStatus::outsideEquationRange:
        case FillingStatus::noConvergence: {
            const std::string temperature =
                shortest(test ? kP200TemperatureC : *answer_.temperature);
            const std::string pressure =
                shortest(test ? *answer_.testPressure : *answer_.workingPressure);
            const std::string name(answer_.found.singleGas()->name);
            const eos::EquationOfState& equation = *answer_.equation;
            const std::string where =
                temperature + " °C、" + pressure + " MPa（" + std::string(chineseWhich) + "）";
            if (answer_.status == FillingStatus::noConvergence)
                return {name + "的状态方程在 " + where + "下没有稳定的密度：无结果",
                        "the equation of state of " + name + " gives no stable density at " +
                            temperature + " °C and " + pressure + " MPa (" + std::string(which) +
                            "): no result"};
            const std::string range = celsius(equation.tripleT) + " to " + celsius(equation.maxT) +
                                      " °C, up to " + shortest(equation.maxP / 1e6) +
                                      " MPa absolute";
            return {"在 " + where + "下，" + name + "超出其状态方程的范围（" +
                        celsius(equation.tripleT) + " 至 " + celsius(equation.maxT) + " °C，最高 " +
                        shortest(equation.maxP / 1e6) + " MPa 绝对压力）：无结果",
                    "at " + temperature + " °C and " + pressure + " MPa (" + std::string(which) +
                        ") " + name + " is outside the range of its equation of state (" + range +
                        "): no result"};
        }
        default:
            return noEquation();
    }
}

AnswerReason Reasons::reason() const {
    using enum FillingStatus;
    switch (answer_.status) {
        case ok:
        case clear:
            return {};
        case unknownGas:
            return {withChineseSuggestions("未找到气体" + chineseQuoted(request_.gas)),
                    withSuggestions("unknown gas " + quoted_(request_.gas))};
        case badTemperature:
            return {"温度" + chineseQuoted(request_.temperature) +
                        "不是有效的摄氏温度（不低于 -273.15 °C）",
                    "temperature " + quoted_(request_.temperature) +
                        " is not a number of °C at or above -273.15"};
        case belowRange:
            return ofBelowRange();
        case supercritical:
            return ofSupercritical();
        case badVolume:
            return {"体积" + chineseQuoted(request_.volume) + "不是大于 0 的升数",
                    "volume " + quoted_(request_.volume) + " is not a number of litres above zero"};
        case needsComposition:
            return {"混合气体请输入各组分及其质量百分数，例如：" + std::string(kCompositionExample),
                    quoted_(request_.gas) + " is a mixture: give its composition by mass, e.g. " +
                        std::string(kCompositionExample)};
        case badComposition:
            return ofBadComposition();
        case compositionNot100:
            return {"各组分的质量百分数合计为 " + shortest(composition().percentSum) + "，不是 100",
                    "composition " + quoted_(request_.gas) + ": the percentages sum to " +
                        shortest(composition().percentSum) + ", not 100"};
        case unknownComponent:
            return {withChineseSuggestions("未找到组分" + chineseQuoted(composition().faultName)),
                    withSuggestions("composition " + quoted_(request_.gas) +
                                    ": unknown component " + quoted_(composition().faultName))};
        case ambiguousGas:
            return {ambiguousNameHint(request_.gas, answer_.found.ambiguousNames),
                    quoted_(request_.gas) + " " +
                        ambiguousNameReason(answer_.found.ambiguousNames) +
                        " (see 'gasfill-cli list')"};
        case ambiguousComponent:
            return {ambiguousNameHint(composition().faultName, composition().ambiguousNames),
                    "composition " + quoted_(request_.gas) + ": " +
                        quoted_(composition().faultName) + " " +
                        ambiguousNameReason(composition().ambiguousNames)};
        case duplicateComponent:
            return {std::string(composition().faultName) +
                        "出现了两次：每种气体只写一次，写其全部百分数",
                    "composition " + quoted_(request_.gas) + ": " +
                        plain_(composition().faultName) +
                        " is named twice: give each gas once, with its whole percentage"};
        case badTare:
            return {"皮重" + chineseQuoted(request_.tare.value_or("")) + "不是不小于 0 的千克数",
                    "tare " + quoted_(request_.tare.value_or("")) +
                        " is not a mass of kg at or above 0"};
        case cylinderUnsuitable:
            return ofCylinder();
        case componentOnly: {
            const std::string name(answer_.found.modelOnly != nullptr
                                       ? answer_.found.modelOnly->name
                                       : answer_.mixture()->components.front().name());
            return {
                name + "在目录中没有自己的（Yaws）密度：只能作为各组分都有状态方程的混合气体的组分",
                name +
                    " has no catalogue (Yaws) density of its own: it is a component of a "
                    "mixture whose every component has an equation of state only"};
        }
        case outsideEquationRange:
        case noConvergence:
            if (answer_.densityModel == DensityModel::mixtureModel)
                return {std::string(statusChineseText(answer_.status)) + "（混合物模型，" +
                            temperatureRead() + "）：无结果",
                        std::string(statusEnglishText(answer_.status)) + " (the mixture model at " +
                            quoted_(request_.temperature) + " °C): no result"};
            return ofPressure();
        case noEquation:
        case badPressure:
        case implausiblePressure:
        case testBelowWorking:
            return ofPressure();
    }
    return {};
}

}  // namespace

AnswerReason answerReason(const FillingAnswer& answer,
                          std::span<const std::string_view> suggestions,
                          const TypedTextStyle& english) {
    return Reasons(answer, suggestions, english).reason();
}

std::vector<std::string_view> nearNames(const FoundGas& found, std::string_view text) {
    // A composition gets no near names as a whole; its unknown component does.
    if (found.composition && found.composition->fault == MixtureFault::unknownComponent)
        return suggestGasNames(found.composition->faultName);
    // A name of several gases: those it may mean.
    if (found.composition && found.composition->fault == MixtureFault::ambiguousComponent)
        return found.composition->ambiguousNames;
    if (!found.ambiguousNames.empty()) return found.ambiguousNames;
    if (!found.match && !found.composition && !found.mixtureNameOnly &&
        found.ambiguousNames.empty())
        return suggestGasNames(text);
    return {};
}

std::string classExplanation(const FillingAnswer& answer) {
    if (!answer.gasClass) return {};
    switch (*answer.gasClass) {
        case GasClass::lowPressureLiquefied:
            return {};
        case GasClass::highPressureLiquefied: {
            const std::string critical(answer.classedBy->rangeHigh);
            std::string text =
                answer.densityModel == DensityModel::mixtureModel
                    ? std::string(
                          "a high-pressure mixture (by the mixture model it has no bubble "
                          "point at 65 °C): it is filled by the cylinder's pressure")
                : answer.record() != nullptr
                    ? "a high-pressure liquefied gas (critical temperature " + critical +
                          " °C ≤ 65 °C): it is filled by the cylinder's pressure"
                    : "a high-pressure mixture (its component " +
                          std::string(answer.classedBy->name) + " has the critical temperature " +
                          critical + " °C ≤ 65 °C): it is filled by the cylinder's pressure";
            if (answer.reason == RuleReason::workingPressureGiven) return text;
            const GasRecord* gas = answer.found.singleGas();
            if (gas == nullptr || pressureRuleEquation(*gas) == nullptr)
                return text + ", for which gasfill has no equation of state";
            return text + "; give --working-pressure (in a batch, a pressure column)";
        }
        case GasClass::permanent:
            return "a permanent gas, filled by pressure, not by this formula";
    }
    return {};
}

std::string classExplanationInChinese(const FillingAnswer& answer) {
    if (!answer.gasClass) return {};
    switch (*answer.gasClass) {
        case GasClass::lowPressureLiquefied:
            return {};
        case GasClass::highPressureLiquefied: {
            const std::string critical(answer.classedBy->rangeHigh);
            std::string text =
                answer.densityModel == DensityModel::mixtureModel
                    ? std::string(
                          "高压混合气体（按混合物模型在 65 °C 没有泡点），按气瓶公称工作压力充装")
                : answer.record() != nullptr
                    ? "高压液化气体（临界温度 " + critical + " °C ≤ 65 °C），按气瓶公称工作压力充装"
                    : "高压混合气体（其组分" + std::string(answer.classedBy->name) + "的临界温度 " +
                          critical + " °C ≤ 65 °C），按气瓶公称工作压力充装";
            if (answer.reason == RuleReason::workingPressureGiven) return text;
            const GasRecord* gas = answer.found.singleGas();
            if (gas == nullptr || pressureRuleEquation(*gas) == nullptr)
                return text + "，本程序没有它的状态方程";
            return text + "：请填写公称工作压力";
        }
        case GasClass::permanent:
            return "永久气体，按压力充装，不按本公式";
    }
    return {};
}

}  // namespace gasfill
