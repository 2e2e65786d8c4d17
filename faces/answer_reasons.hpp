// Why an answer has no figures, in Chinese for the window's tooltips and in
// English for the command line: one text of each for every status, built
// from the answer, so that the two faces give the same reason.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calculation/filling_answer.hpp"

namespace gasfill {

struct AnswerReason {
    std::string chinese;  // "温度 -196.4 °C 低于氯的范围下限 -101 °C：…"
    std::string english;  // "temperature \"-196.4\" °C is below the lower range limit of 氯 …"
};

// How the English reason writes what the person typed: the command line
// escapes it for a terminal (and cuts a long argument). By default a text
// is put in double quotes as it is.
struct TypedTextStyle {
    std::string (*quoted)(std::string_view) = nullptr;  // an argument: "\"丙垸\""
    std::string (*plain)(std::string_view) = nullptr;   // a name inside a sentence
};

// The reason of the answer's status, quoting the input at fault; both texts
// empty for ok and clear. `suggestions` are the near names (nearNames) that
// unknownGas and unknownComponent list.
AnswerReason answerReason(const FillingAnswer& answer,
                          std::span<const std::string_view> suggestions,
                          const TypedTextStyle& english = {});

// The near names to offer when the text names nothing: of the whole text,
// or of a composition's unknown component; none for anything else.
std::vector<std::string_view> nearNames(const FoundGas& found, std::string_view text);

// What the class means for filling, for a gas or mixture not filled by the
// low-pressure formula; empty for the others.
std::string classExplanation(const FillingAnswer& answer);
// The same in Chinese.
std::string classExplanationInChinese(const FillingAnswer& answer);

}  // namespace gasfill
