// Splitting a command line into positional arguments and --options.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace gasfill::cli {

struct OptionRule {
    std::string_view name;  // without the leading "--"
    bool takesValue = false;
};

struct ParsedArguments {
    std::vector<std::string_view> positional;
    std::map<std::string_view, std::string_view> values;
    std::set<std::string_view> flags;

    std::optional<std::string_view> value(std::string_view name) const;
    bool has(std::string_view name) const { return flags.contains(name); }
};

// Only words that start with "--" are options, so a negative temperature
// ("-40") stays a positional argument. Values come as "--name value" or
// "--name=value". On a usage error, returns nullopt and sets `error`.
std::optional<ParsedArguments> parseArguments(std::span<const std::string_view> words,
                                              std::span<const OptionRule> rules,
                                              std::string& error);

}  // namespace gasfill::cli
