// The form of a CAS registry number: two to seven digits, "-", two digits,
// "-", and a check digit, the sum of the other digits weighted 1, 2, 3, ...
// from the right, modulo 10 ("7664-41-7").
#pragma once

#include <cstddef>
#include <string_view>

namespace gasfill {

constexpr bool isCasNumber(std::string_view text) noexcept {
    const std::size_t first = text.find('-');
    if (first < 2 || first > 7 || text.size() != first + 5 || text[first + 3] != '-') return false;
    int sum = 0;
    int weight = 1;
    for (std::size_t i = text.size() - 2; i-- > 0;) {
        if (i == first) continue;
        const char c = text[i];
        if (c < '0' || c > '9') return false;
        sum += weight++ * (c - '0');
    }
    const char check = text.back();
    return check >= '0' && check <= '9' && sum % 10 == check - '0';
}

}  // namespace gasfill
