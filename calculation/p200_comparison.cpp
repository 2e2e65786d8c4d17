#include "calculation/p200_comparison.hpp"

#include <cmath>
#include <optional>

#include "calculation/fixed_format.hpp"
#include "calculation/number_text.hpp"

namespace gasfill {

std::vector<P200Limit> compareWithP200(std::span<const P200Ratio> rows, double figure,
                                       double shown) {
    std::vector<P200Limit> limits;
    if (!std::isfinite(figure)) return limits;
    for (const P200Ratio& ratio : rows) {
        P200Limit limit{&ratio, false, 0};
        if (figure > ratio.maxRatio || shown > ratio.maxRatio) {
            limit.exceeded = true;
            limit.percentAbove = (shown / ratio.maxRatio - 1) * 100;
        }
        limits.push_back(limit);
    }
    return limits;
}

std::vector<P200Excess> aboveP200(const GasRecord& record, double coefficient) {
    std::vector<P200Excess> excesses;
    if (!std::isfinite(coefficient)) return excesses;
    // The coefficient as shown: what a person compares with the ratio.
    const double shown = readNumber(formatFixed(coefficient, 3)).value_or(coefficient);
    for (const P200Limit& limit : compareWithP200(p200Ratios(record), coefficient, shown))
        if (limit.exceeded) excesses.push_back({limit.ratio, limit.percentAbove});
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
