#include "faces/answer_texts.hpp"

#include <array>

namespace gasfill {
namespace {

struct StatusWords {
    FillingStatus status;
    std::string_view name, chinese, english;
};

// One row a status, in the enumeration's order.
// clang-format off
constexpr std::array kStatusWords{
    StatusWords{FillingStatus::ok,                   "ok",                   "",                   "ok"},
    StatusWords{FillingStatus::clear,                "clear",                "",                   "nothing to calculate"},
    StatusWords{FillingStatus::unknownGas,           "unknownGas",           "未知气体",           "unknown gas"},
    StatusWords{FillingStatus::badTemperature,       "badTemperature",       "温度无效",           "the temperature is not a number of °C at or above -273.15"},
    StatusWords{FillingStatus::belowRange,           "belowRange",           "低于范围",           "below the range: no result"},
    StatusWords{FillingStatus::supercritical,        "supercritical",        "超临界",             "above the critical temperature: no liquid"},
    StatusWords{FillingStatus::badVolume,            "badVolume",            "体积无效",           "the volume is not a number of litres above zero"},
    StatusWords{FillingStatus::needsComposition,     "needsComposition",     "请输入组成",         "a mixture: its composition is needed"},
    StatusWords{FillingStatus::badComposition,       "badComposition",       "组成无效",           "the composition cannot be read"},
    StatusWords{FillingStatus::compositionNot100,    "compositionNot100",    "组成合计不是100%",   "the percentages do not sum to 100"},
    StatusWords{FillingStatus::unknownComponent,     "unknownComponent",     "未知组分",           "a component names no gas"},
    StatusWords{FillingStatus::duplicateComponent,   "duplicateComponent",   "组分重复",           "a gas is named twice"},
    StatusWords{FillingStatus::ambiguousGas,         "ambiguousGas",         "名称不明确",         "the name stands for several gases"},
    StatusWords{FillingStatus::ambiguousComponent,   "ambiguousComponent",   "名称不明确",         "a component's name stands for several gases"},
    StatusWords{FillingStatus::noEquation,           "noEquation",           "无状态方程",         "no equation of state for the pressure rule"},
    StatusWords{FillingStatus::badPressure,          "badPressure",          "压力无效",           "the pressure is not a pressure above 0"},
    StatusWords{FillingStatus::implausiblePressure,  "implausiblePressure",  "压力过高",           "the working pressure is above what a cylinder of these gases has: give its unit"},
    StatusWords{FillingStatus::testBelowWorking,     "testBelowWorking",     "试验压力低于工作压力", "the test pressure is below the working pressure"},
    StatusWords{FillingStatus::outsideEquationRange, "outsideEquationRange", "超出状态方程范围",   "outside the range of the equation of state"},
    StatusWords{FillingStatus::noConvergence,        "noConvergence",        "无法求解",           "the equation of state gives no stable density"},
    StatusWords{FillingStatus::badTare,              "badTare",              "皮重无效",           "the tare is not a mass of kg at or above 0"},
    StatusWords{FillingStatus::cylinderUnsuitable,   "cylinderUnsuitable",   "气瓶不适用：蒸气压高于工作压力", "this cylinder may not hold this gas: its vapour pressure is above the cylinder's working pressure"},
    StatusWords{FillingStatus::componentOnly,        "componentOnly",        "仅作混合物组分",     "no catalogue (Yaws) density of its own: a component of a mixture only"},
};
// clang-format on

constexpr bool inOrder() {
    for (std::size_t i = 0; i < kStatusWords.size(); ++i)
        if (static_cast<std::size_t>(kStatusWords[i].status) != i) return false;
    return kStatusWords.size() == static_cast<std::size_t>(kLastFillingStatus) + 1;
}
static_assert(inOrder(), "one row for each status, in the enumeration's order");

const StatusWords& words(FillingStatus status) {
    const auto index = static_cast<std::size_t>(status);
    return kStatusWords[index < kStatusWords.size() ? index : 0];
}

struct NoteWords {
    FillingNote note;
    std::string_view name, chinese, english;
};

// clang-format off
constexpr std::array kNoteWords{
    NoteWords{FillingNote::filledByPressure, "filledByPressure",       "高压液化气体：按气瓶公称工作压力充装",
              "the density and mass shown are the low-pressure formula's, not the answer of the pressure rule this gas is filled by"},
    NoteWords{FillingNote::pressureNotUsed, "pressureNotUsed",        "低压液化气体：按充装系数充装，所填压力未使用",
              "a low-pressure liquefied gas is filled by the low-pressure formula: the pressure given is not used"},
    NoteWords{FillingNote::aboveP200, "aboveP200",              "高于 UN P200 的最大充装率",
              "above a UN P200 maximum filling ratio"},
    NoteWords{FillingNote::aboveTestPressureRatio, "aboveTestPressureRatio", "高于试验压力下 UN P200 (5)(b) 的充装率",
              "above the UN P200 (5)(b) ratio at the test pressure"},
    NoteWords{FillingNote::zeroComponentsLeftOut, "zeroComponentsLeftOut", "0% 的组分未计入",
              "components at 0 % are left out of the mixture"},
};
// clang-format on
static_assert(kNoteWords.size() == static_cast<std::size_t>(kLastFillingNote) + 1);

}  // namespace

std::string_view statusName(FillingStatus status) noexcept {
    return words(status).name;
}

std::string_view statusChineseText(FillingStatus status) noexcept {
    return words(status).chinese;
}

std::string_view statusEnglishText(FillingStatus status) noexcept {
    return words(status).english;
}

std::string_view gasClassName(GasClass gasClass) noexcept {
    switch (gasClass) {
        case GasClass::lowPressureLiquefied:
            return "lowPressureLiquefied";
        case GasClass::highPressureLiquefied:
            return "highPressureLiquefied";
        case GasClass::permanent:
            return "permanent";
    }
    return "unknown";
}

std::string_view densityModelName(DensityModel model) noexcept {
    switch (model) {
        case DensityModel::mixtureModel:
            return "mixtureModel";
        case DensityModel::idealMixing:
            return "idealMixing";
        case DensityModel::listedBlend:
            return "listedBlend";
    }
    return "unknown";
}

std::string_view ruleName(FillingRule rule) noexcept {
    return rule == FillingRule::workingPressure ? "workingPressure" : "lowPressureFormula";
}

std::string_view noteName(FillingNote note) noexcept {
    return kNoteWords[static_cast<std::size_t>(note)].name;
}

std::string_view noteChineseText(FillingNote note) noexcept {
    return kNoteWords[static_cast<std::size_t>(note)].chinese;
}

std::string_view noteEnglishText(FillingNote note) noexcept {
    return kNoteWords[static_cast<std::size_t>(note)].english;
}

}  // namespace gasfill
