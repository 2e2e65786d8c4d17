// The mixture model's parts against what they must equal: each pure fluid's
// terms against the equation-of-state evaluator, the analytic fugacity
// coefficients against differences of n·α^r, and one fluid alone against its
// own equation.
#include "calculation/eos/mixture_model.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "calculation/eos/mixture_bubble_point.hpp"
#include "calculation/eos/mixture_components.hpp"
#include "calculation/eos/residual_at_tau.hpp"

namespace gasfill::eos {
namespace {

std::vector<const EquationOfState*> components(std::initializer_list<const char*> cas) {
    std::vector<const EquationOfState*> list;
    for (const char* c : cas) {
        list.push_back(mixtureComponentForCas(c));
        EXPECT_NE(list.back(), nullptr) << c;
    }
    return list;
}

// The τ-fixed form of the terms is the same α_r as the pure evaluator's, and
// its ∂/∂τ (new for the fugacities) the derivative of it.
TEST(MixtureModel, PureTermsMatchTheEquationOfStateEvaluator) {
    for (const EquationOfState& eos : equationsOfState()) {
        if (!ResidualAtTau::supported(eos)) continue;
        ResidualAtTau terms(eos);
        for (const double delta : {0.05, 0.6, 1.02, 1.7, 2.6}) {
            SCOPED_TRACE(std::string(eos.cas) + " δ " + std::to_string(delta));
            const double tau = eos.reducingT / 320;
            terms.setTau(tau);
            const ResidualDerivatives r = terms.at(delta);
            const ResidualHelmholtz reference = residualHelmholtz(eos, delta, tau);
            EXPECT_NEAR(r.alpha, reference.alpha, 1e-13 * (1 + std::fabs(reference.alpha)));
            EXPECT_NEAR(r.dDelta, reference.dDelta, 1e-12 * (1 + std::fabs(reference.dDelta)));
            EXPECT_NEAR(r.dDelta2, reference.dDelta2, 1e-12 * (1 + std::fabs(reference.dDelta2)));
            const double h = 1e-6 * tau;
            terms.setTau(tau + h);
            const double up = terms.at(delta).alpha;
            terms.setTau(tau - h);
            const double down = terms.at(delta).alpha;
            EXPECT_NEAR(r.dTau, (up - down) / (2 * h), 1e-7 * (1 + std::fabs(r.dTau)));
        }
    }
}

// n·α^r at fixed T and V as a function of the mole numbers.
double totalResidual(const MixtureModel& model, double kelvin, double volume,
                     const std::vector<double>& moles) {
    double n = 0;
    for (const double m : moles) n += m;
    std::vector<double> x(moles.size());
    for (std::size_t i = 0; i < moles.size(); ++i) x[i] = moles[i] / n;
    MixturePhase phase(model, kelvin);
    phase.setComposition(x);
    return n * phase.residual(n / volume).alpha;
}

// A slip in a reducing-function derivative, the β orientation or a departure
// term's share shows as a fugacity coefficient that is not the derivative of
// n·α^r (ln φ_i = ∂(n α^r)/∂n_i − ln Z).
TEST(MixtureModel, FugacityCoefficientsAreDerivativesOfTheHelmholtzEnergy) {
    // Propane, propylene, ethane, n-butane, methane: all three departure
    // functions, an estimated pair and pairs in both orders of the file.
    const MixtureModel model(components({"74-98-6", "115-07-1", "74-84-0", "106-97-8", "74-82-8"}));
    const std::vector<double> x = {0.6, 0.15, 0.1, 0.1, 0.05};
    const double kelvin = 320;
    for (const double rho : {300.0, 2500.0, 11000.0}) {
        SCOPED_TRACE("ρ " + std::to_string(rho));
        MixturePhase phase(model, kelvin);
        phase.setComposition(x);
        std::vector<double> lnPhi(x.size());
        const double z = phase.lnFugacityCoefficients(rho, lnPhi);
        const ResidualDerivatives r = phase.residual(rho);
        const double delta = rho * phase.reducing().v;
        EXPECT_NEAR(z, 1 + delta * r.dDelta, 1e-14);
        // Σ x_i ln φ_i = α^r + Z − 1 − ln Z.
        double mean = 0;
        for (std::size_t i = 0; i < x.size(); ++i) mean += x[i] * lnPhi[i];
        EXPECT_NEAR(mean, r.alpha + z - 1 - std::log(z), 1e-12);
        const double volume = 1 / rho;  // one mole in all
        for (std::size_t i = 0; i < x.size(); ++i) {
            // A step this size keeps both the difference's truncation (h²)
            // and its rounding (one ulp of n·α^r over h, larger with a
            // coarser libm, as Windows' is) well below the tolerance.
            const double h = 1e-5 * x[i];
            std::vector<double> up = x, down = x;
            up[i] += h;
            down[i] -= h;
            const double derivative = (totalResidual(model, kelvin, volume, up) -
                                       totalResidual(model, kelvin, volume, down)) /
                                      (2 * h);
            EXPECT_NEAR(lnPhi[i], derivative - std::log(z), 1e-8) << i;
        }
    }
}

// One fluid alone is its own equation: the same gas constant, the same
// pressure at every density, and a bubble point that is the equation's
// saturation state (equal pressure and Gibbs energy of the two phases).
TEST(MixtureModel, OneFluidAloneIsItsOwnEquation) {
    for (const EquationOfState* eos : mixtureComponents()) {
        const MixtureModel model({eos});
        EXPECT_EQ(model.gasConstant(), eos->gasConstant);
        // Down to 1 K below the critical temperature, where the two roots near each other.
        for (const double kelvin : {253.15, 293.15, 333.15, eos->criticalT - 1}) {
            SCOPED_TRACE(std::string(eos->cas) + " " + std::to_string(kelvin) + " K");
            MixturePhase phase(model, kelvin);
            const double one[] = {1.0};
            phase.setComposition(one);
            for (const double delta : {0.01, 0.5, 2.2}) {
                const double rho = delta * eos->reducingDensity;
                EXPECT_NEAR(phase.pressure(rho).p / pressureAt(*eos, rho, kelvin), 1, 1e-13);
            }
            const BubblePoint bubble = bubblePointOf(model, one, kelvin);
            if (kelvin >= eos->criticalT) {
                EXPECT_EQ(bubble.status, BubblePointStatus::aboveCriticalRegion);
                continue;
            }
            ASSERT_EQ(bubblePointStatusName(bubble.status), "ok");
            const double liquid = bubble.liquidMolarDensity, vapour = bubble.vapourMolarDensity;
            EXPECT_NEAR(pressureAt(*eos, liquid, kelvin) / bubble.pressure, 1, 1e-9);
            EXPECT_NEAR(pressureAt(*eos, vapour, kelvin) / bubble.pressure, 1, 1e-9);
            const double tau = eos->reducingT / kelvin;
            const auto gibbs = [&](double rho) {
                const double delta = rho / eos->reducingDensity;
                const ResidualHelmholtz r = residualHelmholtz(*eos, delta, tau);
                return std::log(delta) + r.alpha + delta * r.dDelta;
            };
            EXPECT_NEAR(gibbs(liquid), gibbs(vapour), 1e-9);
            EXPECT_EQ(bubble.vapourMoleFractions[0], 1);
        }
    }
}

// A trace of a second fluid moves the bubble point of the first by about the
// trace, plus the change of gas constant from the pure equation's to the
// mixture's (1.1e-6 relative for propane): no jump beyond that.
TEST(MixtureModel, ATraceOfASecondFluidBarelyMovesTheBubblePoint) {
    const MixtureModel pure(components({"74-98-6"}));
    const MixtureModel binary(components({"74-98-6", "106-97-8"}));
    const double one[] = {1.0};
    const double trace[] = {1 - 1e-9, 1e-9};
    const BubblePoint a = bubblePointOf(pure, one, 333.15);
    const BubblePoint b = bubblePointOf(binary, trace, 333.15);
    ASSERT_EQ(a.status, BubblePointStatus::ok);
    ASSERT_EQ(b.status, BubblePointStatus::ok);
    EXPECT_NEAR(b.pressure / a.pressure, 1, 3e-6);
    EXPECT_NEAR(b.liquidDensity / a.liquidDensity, 1, 3e-6);
}

}  // namespace
}  // namespace gasfill::eos
