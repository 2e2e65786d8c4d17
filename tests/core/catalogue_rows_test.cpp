// Relations every catalogue row must satisfy, and the rows whose texts are fixed.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "calculation/fixed_format.hpp"
#include "calculation/number_text.hpp"
#include "catalogue/gas_catalogue.hpp"

namespace gasfill {
namespace {

int decimalsOf(std::string_view text) {
    const std::size_t point = text.find('.');
    return point == std::string_view::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

double numberOf(std::string_view text) {
    const auto value = readNumber(text);
    EXPECT_TRUE(value.has_value()) << '"' << text << '"';
    return value.value_or(0);
}

bool isBlendDesignation(std::string_view name) {
    return name.size() == 5 && name[0] == 'R' && (name[1] == '4' || name[1] == '5') &&
           std::isdigit(static_cast<unsigned char>(name[2])) &&
           std::isdigit(static_cast<unsigned char>(name[3])) &&
           std::isupper(static_cast<unsigned char>(name[4]));
}

// Catches a swapped field (全氟丙烷's n and Tc once were), an upper range that
// repeats the lower one (环丁烷, 乙烯 once did), or a coefficient outside the
// correlation's domain.
TEST(CatalogueRows, SatisfyTheRelationsOfTheCorrelation) {
    for (const GasRecord& row : gasCatalogue()) {
        SCOPED_TRACE(std::string(row.name));
        const double low = numberOf(row.rangeLow);
        const double high = numberOf(row.rangeHigh);
        const double A = row.coefficients.a;
        const double B = row.coefficients.b;
        const double n = row.coefficients.n;
        const double Tc = row.coefficients.criticalTemp;
        EXPECT_EQ(formatFixed(Tc - 273.15, decimalsOf(row.rangeHigh)), row.rangeHigh)
            << "rangeHigh is not criticalTemp - 273.15";
        EXPECT_LT(low, high);
        EXPECT_GT(low, -273.15);
        EXPECT_GT(A, 0);
        EXPECT_GT(B, 0);
        EXPECT_LT(B, 1);
        EXPECT_GT(n, 0);
        EXPECT_LT(n, 1);
        EXPECT_GT(Tc, 0);
        // Only a blend (R4xx zeotropic, R5xx azeotropic) is without a CAS number.
        EXPECT_EQ(row.cas.empty(), isBlendDesignation(row.name));
        EXPECT_FALSE(row.englishName.empty());
        EXPECT_FALSE(row.source.empty());
    }
}

struct FixedRow {
    std::string_view name;
    int position;
    std::string_view rangeLow, rangeHigh, coefA, coefB, coefN, criticalTemp;
};

// Rows whose texts are given; a transcription slip in any of them changes a
// result that the operators and the worked examples rely on. Texts stay
// verbatim: 砷化氢's trailing blank, 氩's trailing zeros.
// clang-format off
constexpr FixedRow kFixedRows[] = {
    {"氮", 1, "-210", "-147.05", "0.31205", "0.28479", "0.2925", "126.1"},
    {"氧", 2, "-218.8", "-118.57", "0.43533", "0.28772", "0.2924", "154.58"},
    {"氩", 3, "-189.37", "-122.29", "0.53120", "0.28600", "0.29840", "150.86"},
    {"二氧化碳", 4, "-56.57", "31.04", "0.46382", "0.2616", "0.2903", "304.19"},
    {"氦", 5, "-271.39", "-267.95", "0.0693", "0.4186", "0.241", "5.2"},
    {"氢", 6, "-259.2", "-239.97", "0.03125", "0.3473", "0.2756", "33.18"},
    {"乙炔", 7, "-80.75", "35.17", "0.23017", "0.27091", "0.28571", "308.32"},
    {"空气", 8, "-214", "-140.7", "0.31366", "0.26733", "0.27341", "132.45"},
    {"丙二烯", 9, "-136.28", "120", "0.24731", "0.27017", "0.30300", "393.15"},
    {"氨", 10, "-77.74", "132.5", "0.23689", "0.25471", "0.28870", "405.65"},
    {"砷化氢", 12, "-116.92", "99.85", "0.79658 ", "0.3595", "0.4388", "373"},
    {"三氟化溴", 16, "8.77", "326.85", "0.97024", "0.275", "0.28571", "600"},
    {"n-丁烷", 20, "-138.29", "152.03", "0.22827", "0.2724", "0.2863", "425.18"},
    {"异丁烷", 90, "-159.61", "134.99", "0.22281", "0.27294", "0.27301", "408.14"},
    {"丙烷", 129, "-187.69", "96.67", "0.22151", "0.27744", "0.287", "369.82"},
    {"丙烯", 130, "-185.25", "91.61", "0.23314", "0.27517", "0.30246", "364.76"},
    {"二氧化硫", 136, "-75.48", "157.6", "0.51726", "0.25514", "0.2893", "430.75"},
    {"六氟化钨", 151, "-0.5", "195.41", "1.2842", "0.274", "0.28571", "468.56"},
    // Decided corrections of the seed data.
    {"氯乙烷", 70, "-136.4", "187.2", "0.32259", "0.27464", "0.2314", "460.35"},
    {"氯乙烯", 154, "-153.79", "158.85", "0.34897", "0.2707", "0.2716", "432"},
    {"全氟丙烷", 124, "-147.69", "71.9", "0.62735", "0.2724", "0.2817", "345.05"},
    // The upper range of these two once repeated the lower one; it is the critical temperature.
    {"环丁烷", 42, "-90.67", "186.78", "0.26718", "0.29255", "0.24913", "459.93"},
    {"乙烯", 71, "-169.14", "9.21", "0.21428", "0.28061", "0.28571", "282.36"},
    // Position 79, far down the list, found by its exact name.
    {"六氟乙烷", 79, "-100.05", "19.65", "0.61661", "0.26671", "0.29865", "292.8"},
};
// clang-format on

TEST(CatalogueRows, FixedRowsHoldTheirTextsExactly) {
    for (const FixedRow& expected : kFixedRows) {
        SCOPED_TRACE(std::string(expected.name));
        const GasRecord* row = findGas(expected.name);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->listPosition, expected.position);
        EXPECT_EQ(row->rangeLow, expected.rangeLow);
        EXPECT_EQ(row->rangeHigh, expected.rangeHigh);
        EXPECT_EQ(row->coefA, expected.coefA);
        EXPECT_EQ(row->coefB, expected.coefB);
        EXPECT_EQ(row->coefN, expected.coefN);
        EXPECT_EQ(row->criticalTemp, expected.criticalTemp);
    }
}

}  // namespace
}  // namespace gasfill
