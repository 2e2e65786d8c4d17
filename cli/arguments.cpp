/*
 * Walks the words once, left to right, sorting them into positionals, flags and values by the
 * caller's rules; the first usage error ends the walk. The result holds views of the words and of
 * the rules' names, so the text behind both must outlive it.
 */
#include "cli/arguments.hpp"

#include <algorithm>

namespace gasfill::cli {

std::optional<std::string_view> ParsedArguments::value(std::string_view name) const {
    const auto found = values.find(name);
    if (found == values.end()) return std::nullopt;
    return found->second;
}

std::optional<ParsedArguments> parseArguments(std::span<const std::string_view> words,
                                              std::span<const OptionRule> rules,
                                              std::string& error) {
    ParsedArguments parsed;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string_view word = words[i];
        if (!word.starts_with("--")) {
            parsed.positional.push_back(word);
            continue;
        }
        std::string_view name = word.substr(2);
        std::optional<std::string_view> inlineValue;
        // Only the first = splits, so --name=a=b gives the value a=b, and --name= gives an empty
        // value that still counts as given.
        if (const auto equals = name.find('='); equals != std::string_view::npos) {
            inlineValue = name.substr(equals + 1);
            name = name.substr(0, equals);
        }
        const auto rule = std::find_if(rules.begin(), rules.end(),
                                       [&](const OptionRule& r) { return r.name == name; });
        if (rule == rules.end()) {
            error = "unknown option \"" + std::string(word) + "\"";
            return std::nullopt;
        }
        if (!rule->takesValue) {
            if (inlineValue) {
                error = "option --" + std::string(name) + " takes no value";
                return std::nullopt;
            }
            parsed.flags.insert(rule->name);
            continue;
        }
        if (!inlineValue) {
            if (i + 1 == words.size()) {
                error = "option --" + std::string(name) + " needs a value";
                return std::nullopt;
            }
            // The next word is the value even when it starts with --; advancing i keeps it from
            // being read again as a word of its own.
            inlineValue = words[++i];
        }
        // Assignment lets the last of a repeated option win.
        parsed.values[rule->name] = *inlineValue;
    }
    return parsed;
}

}  // namespace gasfill::cli
