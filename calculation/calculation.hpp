// The calculate command and the range refresh: texts in, texts out.
#pragma once

#include <string>
#include <string_view>

namespace gasfill {

// The texts the range displays show for a gas box text: the row's rangeLow
// and rangeHigh verbatim, or two empty texts when the text names no row.
struct RangeTexts {
    std::string_view low;
    std::string_view high;
};
RangeTexts refreshRange(std::string_view gasText);

enum class CalculationStatus {
    ok,              // density and mass shown
    clear,           // the lower range display was empty: both displays emptied
    unknownGas,      // the gas text names no row (edited since the range refresh)
    badTemperature,  // not a number, or below absolute zero
    supercritical,   // above the critical temperature: no liquid
    badVolume,       // density shown, the volume is not a usable number
};

// What the density and filling-mass displays show after a calculate command.
struct CalculationOutcome {
    CalculationStatus status = CalculationStatus::clear;
    std::string densityText;
    std::string massText;

    bool operator==(const CalculationOutcome&) const = default;
};

inline constexpr std::string_view kBadTemperatureText = "温度无效";
inline constexpr std::string_view kSupercriticalText = "超临界";
inline constexpr std::string_view kBadVolumeText = "体积无效";

// The calculate command. `lowShownText` is what the lower range display shows;
// when it is empty nothing is read or computed.
CalculationOutcome runCalculation(std::string_view gasText, std::string_view lowShownText,
                                  std::string_view temperatureText, std::string_view volumeText);

// The calculate command as it runs right after a range refresh for `gasText`:
// a gas that names no row gives unknownGas.
CalculationOutcome calculateForGas(std::string_view gasText, std::string_view temperatureText,
                                   std::string_view volumeText);

// "ok", "clear", "unknownGas", "badTemperature", "supercritical", "badVolume".
std::string_view statusName(CalculationStatus status);

}  // namespace gasfill
