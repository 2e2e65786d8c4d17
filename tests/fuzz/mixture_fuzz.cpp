// libFuzzer target for the mixture model's bubble point: any composition of
// its fluids and any temperature give a bubble point at which every
// component's fugacity is equal in the two phases, or a status; never nan,
// never a hang.
//
// Input layout: a byte whose low bits give the number of components (1 to 6),
// bit 0x40 the form of the numbers and bit 0x80 mole fractions instead of
// mass fractions; then per component a byte choosing the fluid and its
// fraction; then the temperature. The numbers are raw doubles, or (bit 0x40)
// two bytes each scaled into 0 … 1 for a fraction and 150 … 500 K for the
// temperature, where the bubble points are. Short inputs are padded with zeros.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "calculation/eos/mixture_bubble_point.hpp"
#include "calculation/eos/mixture_components.hpp"
#include "display_invariants.hpp"

namespace {

using namespace gasfill::eos;
using gasfill::fuzz::check;

class Reader {
  public:
    Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
    double raw() {
        unsigned char bytes[sizeof(double)] = {};
        for (unsigned char& b : bytes) b = byte();
        double value = 0;
        std::memcpy(&value, bytes, sizeof value);
        return value;
    }
    double scaled(double low, double high) {
        const unsigned whole = byte() | (static_cast<unsigned>(byte()) << 8);
        return low + (high - low) * whole / 65535.0;
    }

  private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Reader in(data, size);
    const std::uint8_t head = in.byte();
    const std::size_t count = 1 + head % 6;
    const bool scaled = (head & 0x40) != 0;
    const FractionBasis basis = (head & 0x80) != 0 ? FractionBasis::mole : FractionBasis::mass;
    const auto fluids = mixtureComponents();
    std::vector<BubblePointComponent> composition;
    std::string what = basis == FractionBasis::mole ? "mole" : "mass";
    for (std::size_t i = 0; i < count; ++i) {
        const EquationOfState* eos = fluids[in.byte() % fluids.size()];
        const double fraction = scaled ? in.scaled(0, 1) : in.raw();
        composition.push_back({eos->cas, fraction});
        what += " " + std::string(eos->cas) + " " + std::to_string(fraction);
    }
    const double kelvin = scaled ? in.scaled(150, 500) : in.raw();
    what += " T " + std::to_string(kelvin) + " K";

    const BubblePoint result = bubblePoint(composition, basis, kelvin);
    const std::string status(bubblePointStatusName(result.status));
    check(status != "unknown", "a status out of the list", what);
    if (result.status != BubblePointStatus::ok) {
        check(
            result.pressure == 0 && result.liquidDensity == 0 && result.vapourMoleFractions.empty(),
            "figures beside a status", what);
        return 0;
    }
    check(std::isfinite(result.pressure) && result.pressure > 0, "a pressure not finite and > 0",
          what);
    check(std::isfinite(result.liquidDensity) && result.liquidDensity > 0,
          "a liquid density not finite and > 0", what);
    check(result.liquidDensityGPerMl == result.liquidDensity / 1000, "g/mL is not kg/m³ / 1000",
          what);
    check(result.vapourMolarDensity > 0, "a vapour density not above zero", what);
    check(result.liquidMoleFractions.size() == count && result.vapourMoleFractions.size() == count,
          "fractions not one per component given", what);

    // Equal fugacities: ln(x_i φ_i^L) = ln(y_i φ_i^V) for every component present.
    std::vector<const EquationOfState*> present;
    std::vector<double> x, y;
    double sumY = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double xi = result.liquidMoleFractions[i], yi = result.vapourMoleFractions[i];
        check(std::isfinite(xi) && std::isfinite(yi) && xi >= 0 && yi >= 0 && yi <= 1,
              "a mole fraction outside 0 … 1", what);
        sumY += yi;
        if (xi == 0) {
            check(yi == 0, "vapour of a component the liquid lacks", what);
            continue;
        }
        present.push_back(mixtureComponentForCas(composition[i].cas));
        x.push_back(xi);
        y.push_back(yi);
    }
    check(std::fabs(sumY - 1) <= 1e-9, "vapour fractions that do not sum to 1", what);
    const MixtureModel model(present);
    check(result.liquidDensity > result.vapourMolarDensity * model.molarMass(y),
          "the liquid is not denser than its vapour", what);
    MixturePhase liquid(model, kelvin), vapour(model, kelvin);
    liquid.setComposition(x);
    vapour.setComposition(y);
    // Each density gives the bubble pressure, to within what one ulp of ρ
    // moves it by (in a stiff liquid at a low pressure, more than 1e-8).
    const auto gives = [&](const MixturePhase& phase, double rho) {
        const PhasePressure s = phase.pressure(rho);
        const double ulps = 8 * std::numeric_limits<double>::epsilon() * rho * std::fabs(s.dpdrho);
        return std::fabs(s.p - result.pressure) <= 1e-8 * result.pressure + ulps;
    };
    check(gives(liquid, result.liquidMolarDensity),
          "the liquid density does not give the bubble pressure", what);
    check(gives(vapour, result.vapourMolarDensity),
          "the vapour density does not give the bubble pressure", what);
    std::vector<double> lnL(x.size()), lnV(x.size());
    liquid.lnFugacityCoefficients(result.liquidMolarDensity, lnL, result.pressure);
    vapour.lnFugacityCoefficients(result.vapourMolarDensity, lnV, result.pressure);
    for (std::size_t i = 0; i < x.size(); ++i)
        check(std::fabs(std::log(x[i]) + lnL[i] - std::log(y[i]) - lnV[i]) <= 1e-7,
              "unequal fugacities", what);
    return 0;
}
