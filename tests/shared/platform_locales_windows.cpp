/*
 * Lists names with a code page from a table built on the first call; the false below makes
 * useEnvironmentLocale return before it constructs std::locale("").
 */
#include "platform_locales.hpp"

namespace gasfill::test {

const std::vector<TestLocale>& platformLocales() {
    // clang-format off
    static const std::vector<TestLocale> locales = {
        {"German_Germany.1252",         true},
        {"Chinese_China.936",           false},
        {"English_United States.1252",  false},
    };
    // clang-format on
    return locales;
}

bool cppLocalesByName() {
    return false;
}

}  // namespace gasfill::test
