// Typed texts lose their blanks at both ends before they are read: the given
// ASCII blanks, and the ideographic space U+3000 that Chinese input methods type.
#pragma once

#include <string_view>

namespace gasfill {

constexpr std::string_view trimBlanks(std::string_view text, std::string_view asciiBlanks) {
    constexpr std::string_view kIdeographicSpace = "\u3000";
    const auto isBlank = [&](char c) { return asciiBlanks.find(c) != std::string_view::npos; };
    for (;;) {
        if (!text.empty() && isBlank(text.front()))
            text.remove_prefix(1);
        else if (text.starts_with(kIdeographicSpace))
            text.remove_prefix(kIdeographicSpace.size());
        else
            break;
    }
    for (;;) {
        if (!text.empty() && isBlank(text.back()))
            text.remove_suffix(1);
        else if (text.ends_with(kIdeographicSpace))
            text.remove_suffix(kIdeographicSpace.size());
        else
            break;
    }
    return text;
}

}  // namespace gasfill
