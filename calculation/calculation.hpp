// The calculate command and the range refresh: texts in, texts out.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "catalogue/gas_catalogue.hpp"

namespace gasfill {

// The texts the range displays show for a gas box text: the rangeLow and
// rangeHigh verbatim of the row lookupGas finds (the command line's lookup,
// so that both faces take the same names), a composition's mixtureRange, or
// two empty texts when the text names no row and is no readable composition. The texts are
// the catalogue's own, which live for the whole run.
struct RangeTexts {
    std::string_view low;
    std::string_view high;
};
RangeTexts refreshRange(std::string_view gasText) noexcept;

enum class CalculationStatus {
    ok,              // density and mass shown
    clear,           // the gas box or the lower range display was empty: both displays emptied
    unknownGas,      // the gas text names no row: "未知气体", no mass
    badTemperature,  // not a number, or below absolute zero
    belowRange,      // below the gas's lower range limit: the correlation gives no result there
    supercritical,   // above the critical temperature: no liquid
    badVolume,       // density shown; the volume is not a number, or not above zero
    // A mixture typed by composition ("丙烷 70% + 正丁烷 30%"), see mixture.hpp:
    needsComposition,    // a mixture named without its composition (液化石油气, LPG)
    badComposition,      // not readable as components with percentages
    compositionNot100,   // the percentages do not sum to 100
    unknownComponent,    // a component names no gas; the density display names it
    ambiguousGas,        // the gas text stands for several gases (C4): "名称不明确", no mass
    ambiguousComponent,  // a component does; the density display names it
    duplicateComponent,  // two components name the same gas; the display names it (the last)
};

// What the density and filling-mass displays show after a calculate command.
struct CalculationOutcome {
    CalculationStatus status = CalculationStatus::clear;
    std::string densityText;
    std::string massText;

    bool operator==(const CalculationOutcome&) const = default;
};

inline constexpr std::string_view kUnknownGasText = "未知气体";
inline constexpr std::string_view kBadTemperatureText = "温度无效";
inline constexpr std::string_view kBelowRangeText = "低于范围";
inline constexpr std::string_view kSupercriticalText = "超临界";
inline constexpr std::string_view kBadVolumeText = "体积无效";
inline constexpr std::string_view kNeedsCompositionText = "请输入组成";
inline constexpr std::string_view kBadCompositionText = "组成无效";
inline constexpr std::string_view kCompositionNot100Text = "组成合计不是100%";
inline constexpr std::string_view kUnknownComponentText = "未知组分";
inline constexpr std::string_view kDuplicateComponentText = "组分重复";
inline constexpr std::string_view kAmbiguousNameText = "名称不明确";

// The calculate command, in this order: an empty gas text clears; a gas text
// that names no row (lookupGas) is taken as a composition (parseMixture) and a fault in
// it shown by its status; a mixture's name alone is needsComposition; a name
// of several gases (ambiguousGasNames) is ambiguousGas; any other is unknownGas, whatever the range
// displays show; an empty `lowShownText` (what the lower range display shows) clears. Only then are
// the temperature (readTemperature, at or above -273.15 °C, and not below the
// row's rangeLow as that text reads) and the volume (readVolume, above zero)
// read and the results computed.
//
// noexcept: the only failure inside is a failed allocation, which ends the
// program rather than unwinding through the window's event loop.
CalculationOutcome runCalculation(std::string_view gasText, std::string_view lowShownText,
                                  std::string_view temperatureText,
                                  std::string_view volumeText) noexcept;

// The numbers behind the displays for a listed gas, worked out once so that
// every figure shown beside them (the CLI's coefficient and gross mass) comes
// from the same reading of the texts: status badTemperature, belowRange,
// supercritical, badVolume (density only) or ok (density and mass).
struct FillingValues {
    CalculationStatus status = CalculationStatus::clear;
    std::optional<double> density;  // g/mL
    std::optional<double> mass;     // kg
};
FillingValues fillingValues(const GasRecord& record, std::string_view temperatureText,
                            std::string_view volumeText) noexcept;
// The same with the temperature (°C) and volume (L) already read from their texts.
FillingValues fillingValues(const GasRecord& record, std::optional<double> temperature,
                            std::optional<double> volume) noexcept;

// The displays' texts for those numbers, and for the status unknownGas
// ("未知气体", no mass) whose values hold no numbers.
CalculationOutcome describeFilling(const FillingValues& values) noexcept;

// The calculate command as it runs right after a range refresh for `gasText`.
CalculationOutcome calculateForGas(std::string_view gasText, std::string_view temperatureText,
                                   std::string_view volumeText) noexcept;

}  // namespace gasfill
