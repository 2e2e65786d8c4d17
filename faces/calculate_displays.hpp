// What the window shows after its calculate command: the two result texts,
// the notes behind them and the gas box's text, formatted from the core's
// answer so that the window only puts them on screen.
#pragma once

#include <string>
#include <string_view>

#include "calculation/filling_answer.hpp"
#include "faces/calculate_command.hpp"

namespace gasfill {

// The mass display's note for a gas or mixture filled by its cylinder's
// pressure whose figures are the low-pressure formula's (the ※ legend).
std::string_view filledByPressureNote() noexcept;

struct CalculateDisplays {
    // Which rule filled the displays, and the answer's status.
    FillingRule rule = FillingRule::lowPressureFormula;
    FillingStatus status = FillingStatus::clear;
    std::string densityText;
    std::string massText;
    // The listed name the results are for, when the gas box names the gas
    // otherwise ("液氨" for 氨, "丙烷 "); empty to leave the box as typed.
    std::string gasBoxText;
    // The density display's tooltip and description where it shows a status:
    // why (answerReason's Chinese text, which names whatever a display cut
    // short), and for a composition how to type one; empty for figures.
    std::string densityNote;
    // The mass display's tooltip and description: why for badVolume, the
    // answer's notes, and the gas's UN P200 ratios beside the coefficient or
    // ratio shown.
    std::string massNote;
    // The figure shown is above one of those ratios, or above the (5)(b)
    // ratio at the test pressure: the mass display is marked.
    bool massAboveP200 = false;
    // A gas or mixture filled by pressure whose figures are the low-pressure
    // formula's: the mass display carries filledByPressureNote (first in
    // massNote) and its mark.
    bool filledByPressureMark = false;
};

// The answer for the window's texts and what the window shows of it. The
// pressure box is there only for the gases asksWorkingPressure names, so
// its text counts only for them: a stale pressure in a hidden box is none.
CalculateDisplays calculateDisplays(std::string_view gasText, std::string_view lowShownText,
                                    std::string_view temperatureText, std::string_view volumeText,
                                    std::string_view workingPressureText = {},
                                    std::string_view testPressureText = {});

// The same for an answer already made.
CalculateDisplays describeForWindow(const FillingAnswer& answer, std::string_view lowShownText);

}  // namespace gasfill
