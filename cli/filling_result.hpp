// One filling for the command line: the core's answer, the near names to
// offer when nothing matched, and the English texts every command-line
// format writes of that answer.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calculation/filling_answer.hpp"
#include "calculation/mixture.hpp"
#include "faces/answer_reasons.hpp"

namespace gasfill {
class PressureRatioCache;
}

namespace gasfill::cli {

struct FillingResult {
    FillingAnswer answer;
    // When nothing matched: near names of the gas, or of the unknown component.
    std::vector<std::string_view> suggestions;

    const GasRecord* record() const { return answer.record(); }
    const Mixture* mixture() const { return answer.mixture(); }
    bool ok() const { return answer.ok(); }
    // Why the result is not ok, quoting the input at fault; empty when it is.
    std::string problem() const;
};

// What a gas text names, and the names to suggest when it names none.
struct GasFinding {
    FoundGas found;
    std::vector<std::string_view> suggestions;
};

// The views of the finding point into `text`, which must outlive it.
GasFinding findGasNamed(std::string_view text);

// The result refers to the texts of `request`, which must outlive it.
FillingResult computeFilling(const FillingRequest& request);
// The same with the gas already found from `request.gas`.
FillingResult computeFilling(const FillingRequest& request, const GasFinding& gas,
                             PressureRatioCache* cache = nullptr);

// "氨 (ammonia), from 液氨": the listed gas and, when it was found another
// way than by its listed name, the text it was found from; a mixture is its
// text as typed.
std::string matchedGasText(const FillingResult& result);

// "n-丁烷 (n-butane), from 正丁烷: 30.0 % by mass": one component of a mixture.
std::string componentText(const MixtureComponent& component);

// "the coefficient 1.245 kg/L is 36.8 % above UN P200 (ADR 2025): 0.91 kg/L
// at test pressure 30 bar", one text for each limit the figure shown is
// above, the (5)(b) ratio at the test pressure included.
std::vector<std::string> p200Warnings(const FillingAnswer& answer);

// What the class means for filling (faces/answer_reasons.hpp).
using gasfill::classExplanation;

// The notes every format shows beside the figures: the class's guidance
// without a working pressure, a pressure not used, components at 0 % left
// out; "; " between them.
std::string answerNote(const FillingAnswer& answer);

// "filled by pressure: at 60 °C the cylinder reaches 15 MPa (working pressure)".
std::string pressureRuleLine(const FillingAnswer& answer);

// The UN P200 (5)(b) ratio for reference, when a test pressure was asked for:
// "0.676  (UN P200 (5)(b), the transport rule, for reference: at 65 °C the
// cylinder reaches its test pressure 22.5 MPa)".
std::string p200Line(const FillingAnswer& answer);

// Both notes, "; " between them when there are two.
std::string joinNotes(std::string_view first, std::string_view second);

// A pressure in MPa as short as it reads back: "15", "12.5".
std::string pressureText(double megapascal);

inline constexpr std::string_view kWorkingPressureHelp =
    "the cylinder's working pressure (gauge), in MPa unless followed by its unit (MPa, bar, "
    "kgf/cm², 公斤, kPa, psi); above 35 MPa it is refused as no cylinder's: fills a "
    "high-pressure liquefied gas by the pressure rule (the filled cylinder reaches this pressure "
    "at the highest service temperature); not used for a low-pressure liquefied gas";
inline constexpr std::string_view kTestPressureHelp =
    "the cylinder's test pressure (gauge), in MPa unless followed by its unit: adds the UN P200 "
    "(5)(b) ratio (the "
    "cylinder reaches it at 65 °C), the transport rule, for reference";

}  // namespace gasfill::cli
