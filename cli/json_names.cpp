/*
 * Turns a status into its JSON name, from a table filled on the first call through the enum
 * conversions of the header, so each name is spelled in one place. Lookup indexes by the enum's
 * value, so the values must run from 0 without gaps.
 */
#include "cli/json_names.hpp"

#include <array>
#include <string>

namespace gasfill::cli {

std::string_view statusName(CalculationStatus status) {
    // Up to the last status: a name past the table's end would be read from
    // outside it.
    constexpr std::size_t kCount =
        static_cast<std::size_t>(CalculationStatus::duplicateComponent) + 1;
    // Initialised once, even with several threads calling; returned views stay valid because these
    // strings live as long as the program.
    static const std::array<std::string, kCount> names = [] {
        std::array<std::string, kCount> all;
        for (std::size_t i = 0; i < kCount; ++i)
            all[i] = nlohmann::json(static_cast<CalculationStatus>(i)).get<std::string>();
        return all;
    }();
    return names[static_cast<std::size_t>(status)];
}

std::string_view statusName(PressureRuleStatus status) {
    constexpr std::size_t kCount = static_cast<std::size_t>(PressureRuleStatus::badVolume) + 1;
    static const std::array<std::string, kCount> names = [] {
        std::array<std::string, kCount> all;
        for (std::size_t i = 0; i < kCount; ++i)
            all[i] = nlohmann::json(static_cast<PressureRuleStatus>(i)).get<std::string>();
        return all;
    }();
    return names[static_cast<std::size_t>(status)];
}

}  // namespace gasfill::cli
