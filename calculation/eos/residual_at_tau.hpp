// One residual Helmholtz energy, a pure fluid's α^r_i or a pair's departure
// function α^r_ij, at a fixed τ, with the derivatives the mixture model needs:
// ∂/∂δ and ∂²/∂δ² for the pressure and its slope, ∂/∂τ for the fugacity
// coefficients. The mixture's τ changes with its composition, so the terms'
// layout is fixed once and only their τ factors are worked out again.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "calculation/eos/equation_of_state.hpp"
#include "calculation/eos/mixture_data.hpp"

namespace gasfill::eos {

struct ResidualDerivatives {
    double alpha = 0;
    double dDelta = 0;   // ∂α/∂δ
    double dDelta2 = 0;  // ∂²α/∂δ²
    double dTau = 0;     // ∂α/∂τ
};

// τ^t for the terms of every fluid of a phase, which share τ. Most exponents
// are multiples of 1/8 below 32: those come from τ's whole powers and its
// eighth roots (square roots, exact to rounding), the rest from exp(t ln τ).
class TauPowers {
  public:
    explicit TauPowers(double tau) noexcept;
    double operator()(double t) const noexcept;
    double tau() const noexcept { return tau_; }

  private:
    static constexpr int kWholePowers = 32;
    double tau_, logTau_;
    std::array<double, kWholePowers> whole_;
    std::array<double, 8> eighths_;
};

// Powers of δ and the dampings exp(−δ^l) of whole l, shared by every fluid
// of a phase at one density.
struct DeltaPowers {
    static constexpr int kTablePowers = 16;
    static constexpr int kDecays = 5;
    explicit DeltaPowers(double delta) noexcept;
    double delta, inverse;
    std::array<double, kTablePowers> powers;
    std::array<double, kDecays> decay;  // exp(−δ^l), l = 0 … 4 (1 for l = 0)
};

class ResidualAtTau {
  public:
    // Equations with non-analytic terms (carbon dioxide's) are not handled:
    // `supported` says whether the equation has none.
    explicit ResidualAtTau(const EquationOfState& eos);
    explicit ResidualAtTau(const DepartureFunction& departure);

    static bool supported(const EquationOfState& eos) noexcept { return eos.nonAnalytic.empty(); }

    void setTau(double tau) noexcept { setTau(TauPowers(tau)); }
    void setTau(const TauPowers& tau) noexcept;
    ResidualDerivatives at(double delta) const noexcept { return at(DeltaPowers(delta)); }
    ResidualDerivatives at(const DeltaPowers& delta) const noexcept;

  private:
    // c δ^d exp(−g δ^l) with c = n τ^t, cTau = ∂c/∂τ.
    struct DeltaTerm {
        double n, t, d, g, l;
        int wholeD, wholeL;
        double c, cTau;
        // Whole d and l with g 0 or 1 (nearly every term): damping
        // DeltaPowers::decay[damp], the l-factor g l δ^l from powers[damp].
        int damp = -1;
        double gl = 0;
    };
    // c δ^d exp(−η (δ − ε)² − b (δ − γδ)), c = n τ^t exp(−β (τ − γτ)²):
    // the pure fluids' Gaussian terms have b = 0, the departure functions'
    // exponential terms β = 0.
    struct BellTerm {
        double n, t, beta, gammaTau;
        double d, eta, epsilon, b, gammaDelta;
        int wholeD;
        double c, cTau;
    };

    void classify() noexcept;

    std::vector<DeltaTerm> delta_;
    std::vector<BellTerm> bells_;
};

}  // namespace gasfill::eos
