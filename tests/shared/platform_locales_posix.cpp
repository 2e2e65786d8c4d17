/*
 * Gives the locale tests UTF-8 locale names from a table built on the first call, and reports that
 * std::locale takes names.
 */
#include "platform_locales.hpp"

namespace gasfill::test {

const std::vector<TestLocale>& platformLocales() {
    // clang-format off
    static const std::vector<TestLocale> locales = {
        {"de_DE.UTF-8", true},
        {"zh_CN.UTF-8", false},
        {"C.UTF-8",     false},
    };
    // clang-format on
    return locales;
}

bool cppLocalesByName() {
    return true;
}

}  // namespace gasfill::test
