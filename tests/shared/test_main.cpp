// Runs the tests under the locale of the environment (LC_ALL, LANG), as the
// window's process does once QApplication has started, so that the locale
// runs of CTest (C, de_DE.UTF-8, zh_CN.UTF-8) check every test under each.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale>
#include <stdexcept>

#include "platform_locales.hpp"

namespace {

// Sets the C and C++ locales from the environment; false when it names a
// locale that is not installed, which must fail the run instead of quietly
// testing under "C".
bool useEnvironmentLocale() {
    if (std::setlocale(LC_ALL, "") == nullptr) return false;
    if (!gasfill::test::cppLocalesByName()) return true;
    try {
        std::locale::global(std::locale(""));
    } catch (const std::runtime_error&) {
        return false;
    }
    return true;
}

// A test may switch the locale (locale_test.cpp does); the next one starts
// again under the environment's.
class RestoreEnvironmentLocale : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { useEnvironmentLocale(); }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (!useEnvironmentLocale()) {
        const char* const named = std::getenv("LC_ALL");
        if (named != nullptr && *named != '\0') {
            std::fprintf(stderr,
                         "LC_ALL=%s is not installed (scripts/generate-locales makes "
                         "de_DE.UTF-8 and zh_CN.UTF-8)\n",
                         named);
            return 1;
        }
        std::fprintf(stderr, "the environment's locale is not installed; testing under C\n");
        std::setlocale(LC_ALL, "C");
    }
    // On stderr: test discovery reads the test list from stdout.
    std::fprintf(stderr, "locale: %s\n", std::setlocale(LC_ALL, nullptr));
    ::testing::UnitTest::GetInstance()->listeners().Append(new RestoreEnvironmentLocale);
    return RUN_ALL_TESTS();
}
