// What the one UTF-8 reader takes as a code point, and what it refuses.
#include "catalogue/utf8_decode.hpp"

#include <gtest/gtest.h>

#include <string_view>

namespace gasfill {
namespace {

struct Decoded {
    std::string_view text;
    char32_t value;
    std::size_t length;
};

// clang-format off
constexpr Decoded kDecoded[] = {
    {"a", U'a', 1},
    {std::string_view("\0", 1), 0, 1},
    {"\x7F", 0x7F, 1},
    {"\xC2\x80", 0x80, 2},              // the first two-byte code point
    {"\xDF\xBF", 0x7FF, 2},
    {"\xE0\xA0\x80", 0x800, 3},          // the first three-byte code point
    {"丙烷", U'丙', 3},
    {"\xED\x9F\xBF", 0xD7FF, 3},         // just below the surrogates
    {"\xEE\x80\x80", 0xE000, 3},         // just above them
    {"\xEF\xBF\xBF", 0xFFFF, 3},
    {"\xF0\x90\x80\x80", 0x10000, 4},    // the first four-byte code point
    {"\xF4\x8F\xBF\xBF", 0x10FFFF, 4},   // the last code point
};

constexpr std::string_view kRefused[] = {
    "\x80",                  // a continuation byte first
    "\xBF",
    "\xC0\xAF",              // "/" spelt in two bytes
    "\xC1\xBF",              // overlong two-byte form
    "\xE0\x80\xAF",          // "/" spelt in three bytes
    "\xE0\x9F\xBF",          // U+07FF spelt in three bytes
    "\xF0\x80\x80\xAF",      // "/" spelt in four bytes
    "\xF0\x8F\xBF\xBF",      // U+FFFF spelt in four bytes
    "\xED\xA0\x80",          // U+D800, a surrogate
    "\xED\xBF\xBF",          // U+DFFF
    "\xF4\x90\x80\x80",      // U+110000, above the last code point
    "\xF5\x80\x80\x80",
    "\xF8\x88\x80\x80\x80",  // five-byte form
    "\xFE",
    "\xFF",
    "\xE4\xB8",              // cut short
    "\xF0\x90\x80",
    "\xC2",
    "\xE4\x41\x99",          // a continuation byte missing
    "\xC2\xC2\x80",
};
// clang-format on

TEST(DecodeUtf8, GivesTheCodePointAndItsLength) {
    for (const Decoded& row : kDecoded) {
        const auto point = decodeUtf8At(row.text, 0);
        ASSERT_TRUE(point.has_value()) << testing::PrintToString(row.text);
        EXPECT_EQ(point->value, row.value) << testing::PrintToString(row.text);
        EXPECT_EQ(point->length, row.length) << testing::PrintToString(row.text);
    }
}

TEST(DecodeUtf8, RefusesOverlongFormsSurrogatesAndBeyondU10FFFF) {
    for (const std::string_view text : kRefused)
        EXPECT_FALSE(decodeUtf8At(text, 0).has_value()) << testing::PrintToString(text);
}

TEST(DecodeUtf8, ReadsAtTheGivenOffset) {
    constexpr std::string_view kText = "a丙\xFF";
    EXPECT_EQ(decodeUtf8At(kText, 1)->value, U'丙');
    EXPECT_FALSE(decodeUtf8At(kText, 2).has_value());  // inside 丙
    EXPECT_FALSE(decodeUtf8At(kText, 4).has_value());
}

}  // namespace
}  // namespace gasfill
