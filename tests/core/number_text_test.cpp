// What the number reader accepts from the temperature and volume boxes.
#include "calculation/number_text.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace gasfill {
namespace {

struct Accepted {
    std::string_view text;
    double value;
};

// Forms a user types, including what Chinese input methods produce in full-width mode.
// clang-format off
constexpr Accepted kAccepted[] = {
    {"60", 60},
    {"-196.4", -196.4},
    {"+20", 20},
    {".5", 0.5},
    {"5.", 5},
    {"-.5", -0.5},
    {"007", 7},
    {"0.79658 ", 0.79658},
    {"  47\t", 47},
    {"\t-40", -40},
    {"６０", 60},              // full-width digits
    {"－１９６．４", -196.4},  // full-width minus and full stop
    {"＋２０", 20},
    {"\u221240", -40},       // U+2212 minus sign
    {"\u300060\u3000", 60},  // ideographic blanks
    {"1.7976931348623157", 1.7976931348623157},
    {"0.1", 0.1},
    {"123456789012345678901234567890", 123456789012345678901234567890.0},
};
// clang-format on

TEST(ReadNumber, AcceptsDecimalTexts) {
    for (const Accepted& c : kAccepted) {
        const auto value = readNumber(c.text);
        ASSERT_TRUE(value.has_value()) << '"' << c.text << '"';
        EXPECT_EQ(*value, c.value) << '"' << c.text << '"';
    }
}

TEST(ReadNumber, KeepsTheSignOfNegativeZero) {
    const auto value = readNumber("-0");
    ASSERT_TRUE(value.has_value());
    EXPECT_TRUE(std::signbit(*value));
}

// QString::toDouble and strtod accept several of these, and a failed read
// turning into 0 would compute a density at 0 °C the user never typed.
// clang-format off
constexpr std::string_view kRejected[] = {
    "",     " ",     "\u3000", "-",     "+",     ".",       "-.",   "--5",   "+-5",
    "- 5",  "5-",    "1e3",    "1E3",   "inf",   "-inf",    "nan",  "NaN",   "infinity",
    "0x1A", "0x1p3", "1,5",    "1,000", "1 000", "1.000.5", "1..5", "１,５", "5°",
    "60℃",  "abc",   "6O",     "١٢",    "\xff",  "5\n",     "\n5",  "１e３",
};
// clang-format on

TEST(ReadNumber, RejectsEverythingElse) {
    for (const std::string_view text : kRejected)
        EXPECT_FALSE(readNumber(text).has_value()) << '"' << text << '"';
    EXPECT_FALSE(readNumber(std::string_view("5\0", 2)).has_value());
}

// A value beyond the range of a double is no usable temperature or volume.
TEST(ReadNumber, RejectsValuesOutsideTheRangeOfADouble) {
    EXPECT_FALSE(readNumber("1" + std::string(400, '0')).has_value());
    const auto huge = readNumber("1" + std::string(300, '0'));
    ASSERT_TRUE(huge.has_value());
    EXPECT_EQ(*huge, 1e300);
}

TEST(ReadNumber, HandlesVeryLongTexts) {
    const std::string longFraction = "0." + std::string(100000, '3');
    const auto value = readNumber(longFraction);
    ASSERT_TRUE(value.has_value());
    EXPECT_DOUBLE_EQ(*value, 1.0 / 3.0);
    EXPECT_FALSE(readNumber(std::string(100000, '5') + "x").has_value());
}

struct WithUnit {
    std::string_view text;
    std::optional<double> temperature, volume;  // nullopt: rejected
};

constexpr std::optional<double> kNo;

// A unit after the number is what people write on a vessel or a form; any
// other text there, or the other box's unit, must still be refused, as must
// a Fahrenheit temperature, which read as °C would overfill.
// clang-format off
constexpr WithUnit kUnits[] = {
    {"60",          60,  60},
    {"60℃",         60,  kNo},  // U+2103
    {"60 ℃",        60,  kNo},
    {"60\u3000℃",   60,  kNo},  // ideographic blank, as a full-width input method types it
    {"６０℃",       60,  kNo},
    {"60°C",        60,  kNo},
    {"60 °C",       60,  kNo},
    {"60°c",        60,  kNo},
    {"60°Ｃ",       60,  kNo},  // full-width letter
    {"-196.4℃",     -196.4, kNo},
    {" 60℃ ",       60,  kNo},
    {"47L",         kNo, 47},
    {"47 L",        kNo, 47},
    {"47l",         kNo, 47},
    {"47Ｌ",        kNo, 47},
    {"47ｌ",        kNo, 47},
    {"47升",        kNo, 47},
    {"４７　升",    kNo, 47},
    {"-1L",         kNo, -1},   // read; the calculation refuses it
    {"℃",           kNo, kNo},  // a unit without a number
    {"L",           kNo, kNo},
    {"60°",         60,  kNo},  // as operators write it: issue 22 refused these
    {"60C",         60,  kNo},
    {"60c",         60,  kNo},
    {"60Ｃ",        60,  kNo},
    {"60度",        60,  kNo},
    {"60 度",       60,  kNo},
    {"60摄氏度",    60,  kNo},
    {"６０摄氏度",  60,  kNo},
    {"-40度",       -40, kNo},
    {"60° C",       kNo, kNo},  // a blank inside the unit
    {"60°度",       kNo, kNo},
    {"60度C",       kNo, kNo},
    {"60摄氏",      kNo, kNo},
    {"60华氏度",    kNo, kNo},  // Fahrenheit read as °C would overfill
    {"60℉",         kNo, kNo},
    {"60°F",        kNo, kNo},
    {"60K",         kNo, kNo},
    {"60℃℃",        kNo, kNo},
    {"℃60",         kNo, kNo},
    {"47LL",        kNo, kNo},
    {"47mL",        kNo, kNo},
    {"47ml",        kNo, kNo},
    {"47公升",      kNo, 47},
    {"47立升",      kNo, 47},
    {"47 公升",     kNo, 47},
    {"４７立升",    kNo, 47},
    {"47公",        kNo, kNo},
    {"47升升",      kNo, kNo},
    {"47公升L",     kNo, kNo},
    {"47ℓ",         kNo, kNo},
    {"47 L 3",      kNo, kNo},
    {"1e3L",        kNo, kNo},
};
// clang-format on

TEST(ReadTemperatureAndVolume, AcceptTheirOwnUnitAfterTheNumber) {
    for (const WithUnit& c : kUnits) {
        EXPECT_EQ(readTemperature(c.text), c.temperature) << '"' << c.text << '"';
        EXPECT_EQ(readVolume(c.text), c.volume) << '"' << c.text << '"';
    }
}

struct PressureText {
    std::string_view text;
    std::optional<double> megapascal;
};

// clang-format off
const PressureText kPressures[] = {
    {"15",          15},
    {"15MPa",       15},
    {"15 MPa",      15},
    {"12.5mpa",     12.5},
    {"12.5Mpa",     12.5},
    {"20MPA",       20},
    {"１５ＭＰａ",  15},       // full width, as an input method types it
    {"１５　MPa",   15},
    {"150bar",      15},
    {"150 bar",     15},
    {"125Bar",      12.5},
    {"190BAR",      19},
    {"１９０ｂａｒ", 19},
    // The units at the scale that issue 22 found refused.
    {"150公斤",          14.709975},  // kgf/cm², 0.0980665 MPa
    {"150 公斤",         14.709975},
    {"150kgf/cm2",       14.709975},
    {"150 kgf/cm²",      14.709975},
    {"150kg/cm2",        14.709975},
    {"150 kg/cm2",       14.709975},
    {"150KG/CM2",        14.709975},
    {"150 kgf / cm2",    14.709975},
    {"１５０ｋｇｆ／ｃｍ２", 14.709975},
    {"１５０ｋｇ／ｃｍ２",   14.709975},
    {"15000kPa",         15},
    {"15000 KPA",        15},
    {"１５０００ｋＰａ",  15},
    {"2175psi",          14.996097112640},
    {"2175 PSI",         14.996097112640},
    {"２１７５ｐｓｉ",    14.996097112640},
    {"-1MPa",       -1},       // read; the pressure rule refuses it
    {"0 bar",       0},
    {" 15 ",        15},
    {"MPa",         std::nullopt},
    {"bar",         std::nullopt},
    {"公斤",        std::nullopt},
    {"15 M Pa",     std::nullopt},
    {"15Pa",        std::nullopt},
    {"15kgf",       std::nullopt},
    {"15kg",        std::nullopt},  // a mass, not a pressure
    {"15cm2",       std::nullopt},
    {"15kgf/cm3",   std::nullopt},
    {"15psig",      std::nullopt},
    {"15MPaMPa",    std::nullopt},
    {"15barMPa",    std::nullopt},
    {"15公斤公斤",  std::nullopt},
    {"15兆帕",      std::nullopt},
    {"15℃",         std::nullopt},
    {"1e1MPa",      std::nullopt},
    {"15 MPa 3",    std::nullopt},
    {"MPa15",       std::nullopt},
};
// clang-format on

TEST(ReadPressure, MegapascalByDefaultOrWithTheUnitsWrittenAtTheScale) {
    for (const PressureText& c : kPressures) {
        const auto value = readPressure(c.text);
        ASSERT_EQ(value.has_value(), c.megapascal.has_value()) << '"' << c.text << '"';
        if (value) {
            EXPECT_NEAR(*value, *c.megapascal, 1e-9) << '"' << c.text << '"';
        }
    }
}

struct PressureUnitCase {
    std::string_view text;
    PressureUnit unit;
    bool unitTyped;
    double figure;
};

// The unit read is what the implausible-pressure text quotes back: a bare
// figure must be told apart from one with "MPa" after it.
// clang-format off
constexpr PressureUnitCase kPressureUnits[] = {
    {"150",          PressureUnit::megapascal, false, 150},
    {"150MPa",       PressureUnit::megapascal, true,  150},
    {"150bar",       PressureUnit::bar,        true,  150},
    {"150公斤",      PressureUnit::kgfPerCm2,  true,  150},
    {"150kg/cm2",    PressureUnit::kgfPerCm2,  true,  150},
    {"15000kPa",     PressureUnit::kilopascal, true,  15000},
    {"2175psi",      PressureUnit::psi,        true,  2175},
    {"１５０",       PressureUnit::megapascal, false, 150},
};
// clang-format on

TEST(ReadPressure, TellsTheUnitReadAndTheFigureTyped) {
    for (const PressureUnitCase& c : kPressureUnits) {
        const auto reading = readPressureReading(c.text);
        ASSERT_TRUE(reading.has_value()) << '"' << c.text << '"';
        EXPECT_EQ(reading->unit, c.unit) << '"' << c.text << '"';
        EXPECT_EQ(reading->unitTyped, c.unitTyped) << '"' << c.text << '"';
        EXPECT_EQ(reading->figure, c.figure) << '"' << c.text << '"';
        EXPECT_NEAR(reading->megapascal, inMegapascal(c.figure, c.unit), 0) << '"' << c.text << '"';
    }
}

}  // namespace
}  // namespace gasfill
