/*
 * Lists the transport ratios that a filling coefficient exceeds and words each excess as a
 * warning.
 */
#include "calculation/p200_comparison.hpp"

#include <cmath>
#include <optional>

#include "calculation/fixed_format.hpp"
#include "calculation/number_text.hpp"

namespace gasfill {

std::vector<P200Excess> aboveP200(const GasRecord& record, double coefficient) {
    std::vector<P200Excess> excesses;
    if (!std::isfinite(coefficient)) return excesses;
    // The coefficient as shown, only once a ratio is exceeded: most fillings exceed none.
    std::optional<double> shown;
    for (const P200Ratio& ratio : p200Ratios(record)) {
        // Compares the unrounded coefficient, so 0.4302 against 0.43 counts, although the shown
        // 0.430 then gives an excess of 0 %.
        if (!(coefficient > ratio.maxRatio)) continue;
        if (!shown) shown = readNumber(formatFixed(coefficient, 3)).value_or(coefficient);
        // Shown 0.569 against 0.39 gives about 45.9. The entry points at the row, which must
        // outlive it.
        excesses.push_back({&ratio, (*shown / ratio.maxRatio - 1) * 100});
    }
    return excesses;
}

std::string p200Text(const P200Ratio& ratio) {
    return "UN P200 (" + std::string(kP200Edition) + "): " + std::string(ratio.ratioText) +
           " kg/L at test pressure " + std::string(ratio.testPressureText) + " bar";
}

std::string p200ExcessText(const P200Excess& excess) {
    const std::string percent = formatFixed(excess.percentAbove, 1);
    // Below 0.05, one decimal would read "0.0" and seem to deny the excess.
    const std::string amount = excess.percentAbove < 0.05 ? std::string("less than 0.1") : percent;
    return amount + " % above " + p200Text(*excess.ratio);
}

}  // namespace gasfill
