#include "faces/calculate_command.hpp"

#include "calculation/calculation.hpp"
#include "faces/answer_texts.hpp"

namespace gasfill {

namespace {

std::string named(FillingStatus status, std::string_view name) {
    return std::string(statusChineseText(status)) + "：" + std::string(name);
}

}  // namespace

CalculationOutcome displayTexts(const FillingAnswer& answer) {
    using enum FillingStatus;
    switch (answer.status) {
        case ok:
        case badTare:  // the window takes no tare
            return {answer.status, answer.densityText, answer.massText};
        case clear:
            return {};
        case badVolume:
            return {badVolume, answer.densityText, std::string(statusChineseText(badVolume))};
        case unknownComponent:
        case duplicateComponent:
        case ambiguousComponent:
            return {answer.status, named(answer.status, answer.found.composition->faultName), {}};
        case supercritical:
        case belowRange:
            if (answer.mixture() != nullptr && answer.statusComponent != nullptr)
                return {answer.status, named(answer.status, answer.statusComponent->name), {}};
            break;
        default:
            break;
    }
    return {answer.status, std::string(statusChineseText(answer.status)), {}};
}

bool displaysClear(const FillingAnswer& answer, std::string_view lowShownText) noexcept {
    if (answer.request.gas.empty()) return true;
    const bool found = answer.record() != nullptr || answer.mixture() != nullptr;
    return found && lowShownText.empty();
}

CalculationOutcome runCalculation(std::string_view gasText, std::string_view lowShownText,
                                  std::string_view temperatureText,
                                  std::string_view volumeText) noexcept {
    const FillingAnswer answer = answerFilling({gasText, temperatureText, volumeText});
    if (displaysClear(answer, lowShownText)) return {};
    return displayTexts(answer);
}

CalculationOutcome calculateForGas(std::string_view gasText, std::string_view temperatureText,
                                   std::string_view volumeText) noexcept {
    return runCalculation(gasText, refreshRange(gasText).low, temperatureText, volumeText);
}

}  // namespace gasfill
