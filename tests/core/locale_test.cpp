// After QApplication starts, the process follows the user's locale: strtod
// then reads "0.31205" as 0 under a comma-decimal locale and printf writes
// "0,811". Reading and formatting must give the same texts under any locale.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <locale>
#include <ostream>
#include <string>
#include <vector>

#include "calculation/calculation.hpp"
#include "calculation/fixed_format.hpp"
#include "calculation/number_text.hpp"
#include "faces/calculate_command.hpp"
#include "platform_locales.hpp"

namespace gasfill {
namespace test {

// Test names and failures show the locale's name.
void PrintTo(const TestLocale& locale, std::ostream* out) {
    *out << locale.name;
}

}  // namespace test
namespace {

std::vector<std::string> sampleTexts() {
    std::vector<std::string> texts;
    const auto add = [&](const CalculationOutcome& outcome) {
        texts.push_back(std::to_string(static_cast<int>(outcome.status)) + "|" +
                        outcome.densityText + "|" + outcome.massText);
    };
    add(calculateForGas("氮", "-196.4", "40"));
    add(calculateForGas("砷化氢", "20", "10"));
    add(calculateForGas("丙烷", "60.5", "47.5"));
    add(calculateForGas("丙烷", "60,5", "47"));
    add(calculateForGas("丙烷", "60", "1.000"));
    texts.push_back(formatFixed(1234567.125, 2));
    texts.push_back(formatDensity(0.8105848868));
    texts.push_back(std::to_string(readNumber("0.31205").value_or(-1) == 0.31205));
    return texts;
}

class LocaleIndependence : public ::testing::TestWithParam<test::TestLocale> {
  protected:
    void TearDown() override {
        std::setlocale(LC_ALL, "C");
        std::locale::global(std::locale::classic());
    }
};

TEST_P(LocaleIndependence, TextsAreTheSameAsUnderTheCLocale) {
    const std::vector<std::string> expected = sampleTexts();
    const test::TestLocale& locale = GetParam();
    ASSERT_NE(std::setlocale(LC_ALL, locale.name), nullptr)
        << locale.name << " is not installed; scripts/generate-locales makes it";
    if (test::cppLocalesByName()) std::locale::global(std::locale(locale.name));
    if (locale.commaDecimal) {
        ASSERT_NE(std::strtod("0.5", nullptr), 0.5) << "the comma-decimal locale is not in effect";
    }
    EXPECT_EQ(sampleTexts(), expected);
}

INSTANTIATE_TEST_SUITE_P(Locales, LocaleIndependence, ::testing::ValuesIn(test::platformLocales()));

}  // namespace
}  // namespace gasfill
