#include "calculation/filling_figures.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "calculation/density.hpp"
#include "calculation/fixed_format.hpp"
#include "calculation/number_text.hpp"

namespace gasfill {

std::string formatFillingCoefficient(double density) {
    return formatFixed(fillingMass(density, 1), 3);
}

namespace {

// The exact sum of two plain decimals at or above zero ("0.004" and "19.35"
// give "19.354"), with the fraction of the longer.
std::string addDecimals(std::string_view a, std::string_view b) {
    const auto split = [](std::string_view text) {
        const std::size_t point = text.find('.');
        if (point == std::string_view::npos) return std::pair(text, std::string_view());
        return std::pair(text.substr(0, point), text.substr(point + 1));
    };
    const auto [wholeA, fractionA] = split(a);
    const auto [wholeB, fractionB] = split(b);
    const std::size_t fraction = std::max(fractionA.size(), fractionB.size());
    const std::size_t whole = std::max(wholeA.size(), wholeB.size());
    // The digit of a number at `place`, counted from the last place of the fraction.
    const auto digit = [&](std::string_view w, std::string_view f, std::size_t place) {
        if (place < fraction) {
            const std::size_t at = fraction - 1 - place;
            return at < f.size() ? f[at] - '0' : 0;
        }
        const std::size_t fromRight = place - fraction;
        return fromRight < w.size() ? w[w.size() - 1 - fromRight] - '0' : 0;
    };
    std::string reversed;
    int carry = 0;
    for (std::size_t place = 0; place < fraction + whole; ++place) {
        const int sum = digit(wholeA, fractionA, place) + digit(wholeB, fractionB, place) + carry;
        reversed.push_back(static_cast<char>('0' + sum % 10));
        carry = sum / 10;
        if (place + 1 == fraction) reversed.push_back('.');
    }
    if (carry > 0) reversed.push_back('1');
    return {reversed.rbegin(), reversed.rend()};
}

}  // namespace

std::string formatGrossMass(double tare, std::string_view massText) {
    // The shortest decimal that reads back as the tare: what was typed, for any
    // tare typed with up to 15 digits.
    std::array<char, 400> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                            tare == 0 ? 0.0 : tare, std::chars_format::fixed);
    if (error != std::errc()) return {};
    return addDecimals(std::string_view(buffer.data(), end), massText);
}

std::optional<double> readTare(std::string_view text) noexcept {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    for (const std::string_view unit : {"kg", "KG", "Kg", "kG", "千克", "公斤"}) {
        if (text.ends_with(unit)) {
            text.remove_suffix(unit.size());
            break;
        }
    }
    const auto tare = readNumber(text);
    if (!tare || *tare < 0) return std::nullopt;
    return tare;
}

}  // namespace gasfill
