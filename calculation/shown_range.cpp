#include "calculation/shown_range.hpp"

#include <array>
#include <cstddef>
#include <functional>

#include "calculation/number_text.hpp"

namespace gasfill {
namespace {

ShownRange readShownRange(const GasRecord& record) {
    return {readNumber(record.rangeLow), readNumber(record.rangeHigh)};
}

}  // namespace

ShownRange shownRange(const GasRecord& record) noexcept {
    static const auto ranges = [] {
        std::array<ShownRange, kGasCount> all{};
        for (std::size_t i = 0; i < kGasCount; ++i) all[i] = readShownRange(gasCatalogue()[i]);
        return all;
    }();
    const GasCatalogue& rows = gasCatalogue();
    const std::less<const GasRecord*> before;
    if (before(&record, rows.data()) || !before(&record, rows.data() + rows.size()))
        return readShownRange(record);
    return ranges[static_cast<std::size_t>(&record - rows.data())];
}

}  // namespace gasfill
