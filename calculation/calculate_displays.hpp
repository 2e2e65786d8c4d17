// What the window shows after its calculate command: the two result texts,
// the notes behind them and the gas box's text, worked out from the element
// texts so that the window only puts them on screen.
#pragma once

#include <string>
#include <string_view>

#include "calculation/calculation.hpp"
#include "calculation/pressure_calculation.hpp"

namespace gasfill {

struct CalculateDisplays {
    // Which rule filled the displays, and that rule's status.
    FillingRule rule = FillingRule::lowPressureFormula;
    CalculationStatus status = CalculationStatus::clear;                 // lowPressureFormula's
    PressureRuleStatus pressureStatus = PressureRuleStatus::noEquation;  // workingPressure's
    std::string densityText;
    std::string massText;
    // The listed name the results are for, when the gas box names the gas
    // otherwise ("液氨" for 氨, "丙烷 "); empty to leave the box as typed.
    std::string gasBoxText;
    // The density display's tooltip: how to type a composition where one is
    // asked for or could not be read, with the whole fault text (a long
    // component name does not fit the display); empty otherwise.
    std::string densityNote;
    // The mass display's tooltip and description: the gas's UN P200 ratios
    // beside the coefficient behind the mass shown; empty without a mass or
    // without P200 rows.
    std::string massNote;
    // The coefficient is above one of those ratios: the mass display is marked.
    bool massAboveP200 = false;
    // A high-pressure liquefied gas whose result does not come from its
    // cylinder's pressure: the mass display carries kFilledByPressureNote
    // (first in massNote) and its mark.
    bool filledByPressureMark = false;
};

// runCalculationWithPressure with the same texts, and what the window shows
// beside it; an empty `workingPressureText` is no pressure.
CalculateDisplays calculateDisplays(std::string_view gasText, std::string_view lowShownText,
                                    std::string_view temperatureText, std::string_view volumeText,
                                    std::string_view workingPressureText = {});

}  // namespace gasfill
