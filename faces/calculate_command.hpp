// The calculate command of the window: texts in, the two result displays'
// texts out, from the core's answer.
#pragma once

#include <string>
#include <string_view>

#include "calculation/filling_answer.hpp"
#include "calculation/filling_status.hpp"

namespace gasfill {

// What the density and filling-mass displays show after a calculate command.
struct CalculationOutcome {
    FillingStatus status = FillingStatus::clear;
    std::string densityText;
    std::string massText;

    bool operator==(const CalculationOutcome&) const = default;
};

// The displays' texts for an answer: the density (or ratio) and the mass
// shown; for badVolume the density and "体积无效"; otherwise the status's
// Chinese text in the density display, naming the component at fault
// ("未知组分：X", "超临界：乙烷") where there is one.
CalculationOutcome displayTexts(const FillingAnswer& answer);

// The calculate command, in this order: an empty gas text clears; a gas text
// that names no row (lookupGas) is taken as a composition (parseMixture) and a fault in
// it shown by its status; a mixture's name alone is needsComposition; any
// other is unknownGas, whatever the range displays show; an empty
// `lowShownText` (what the lower range display shows) clears. Only then are
// the temperature and the volume read and the results computed (answerFilling).
//
// noexcept: the only failure inside is a failed allocation, which ends the
// program rather than unwinding through the window's event loop.
CalculationOutcome runCalculation(std::string_view gasText, std::string_view lowShownText,
                                  std::string_view temperatureText,
                                  std::string_view volumeText) noexcept;

// The calculate command as it runs right after a range refresh for `gasText`.
CalculationOutcome calculateForGas(std::string_view gasText, std::string_view temperatureText,
                                   std::string_view volumeText) noexcept;

// Whether the displays clear rather than show the answer: an empty gas box,
// or a gas or mixture found while the lower range display is empty.
bool displaysClear(const FillingAnswer& answer, std::string_view lowShownText) noexcept;

}  // namespace gasfill
