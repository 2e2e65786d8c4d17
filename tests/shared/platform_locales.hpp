// Locale names as this platform's C library spells them, for the locale tests.
#pragma once

#include <vector>

namespace gasfill::test {

struct TestLocale {
    const char* name;
    bool commaDecimal;  // strtod reads "0.5" as 0 under it
};

// A comma-decimal locale, the Chinese one of the users, and one more.
const std::vector<TestLocale>& platformLocales();

// Whether std::locale takes these names too; MinGW's libstdc++ knows only "C".
bool cppLocalesByName();

}  // namespace gasfill::test
