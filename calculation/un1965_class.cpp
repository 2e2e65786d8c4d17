#include "calculation/un1965_class.hpp"

#include <cmath>

namespace gasfill {
namespace {

constexpr double kKelvinAt70C = 343.15;
constexpr double kKelvinAt50C = 323.15;

}  // namespace

Un1965Classification un1965ClassOf(double vapourPressure70CPa, double density50CKgPerM3) noexcept {
    Un1965Classification result;
    result.vapourPressure70CPa = vapourPressure70CPa;
    result.density50CKgPerM3 = density50CKgPerM3;
    const auto usable = [](double v) { return std::isfinite(v) && v > 0; };
    if (!usable(vapourPressure70CPa) || !usable(density50CKgPerM3)) return result;
    // In the table's units, so that a figure on a limit (1.1e6 Pa) is within it.
    const double megapascal = vapourPressure70CPa / 1e6;
    const double kgPerL = density50CKgPerM3 / 1000;
    for (const Un1965MixtureClass& c : un1965Classes()) {
        if (megapascal <= c.maxVapourPressureMPa && kgPerL >= c.minDensityKgPerL) {
            result.status = Un1965Status::inClass;
            result.mixtureClass = &c;
            return result;
        }
    }
    result.status = Un1965Status::outsideEveryClass;
    return result;
}

Un1965Classification un1965ClassOfComposition(
    std::span<const eos::BubblePointComponent> composition, eos::FractionBasis basis) {
    const eos::BubblePoint at70 = eos::bubblePoint(composition, basis, kKelvinAt70C);
    const eos::BubblePoint at50 = eos::bubblePoint(composition, basis, kKelvinAt50C);
    for (const eos::BubblePoint* point : {&at70, &at50}) {
        if (point->status != eos::BubblePointStatus::ok) {
            Un1965Classification result;
            result.status = Un1965Status::noBubblePoint;
            result.bubblePointStatus = point->status;
            return result;
        }
    }
    return un1965ClassOf(at70.pressure, at50.liquidDensity);
}

std::string_view un1965StatusName(Un1965Status status) noexcept {
    switch (status) {
        case Un1965Status::inClass:
            return "inClass";
        case Un1965Status::outsideEveryClass:
            return "outsideEveryClass";
        case Un1965Status::notANumber:
            return "notANumber";
        case Un1965Status::noBubblePoint:
            return "noBubblePoint";
    }
    return "unknown";
}

}  // namespace gasfill
