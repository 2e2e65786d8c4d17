// One residual Helmholtz energy, a pure fluid's α^r_i or a pair's departure
// function α^r_ij, at a fixed τ, with the derivatives the mixture model needs:
// ∂/∂δ and ∂²/∂δ² for the pressure and its slope, ∂/∂τ for the fugacity
// coefficients. The mixture's τ changes with its composition, so the terms'
// layout is fixed once and only their τ factors are worked out again.
#pragma once

#include <cstddef>
#include <vector>

#include "eos/equation_of_state.hpp"
#include "eos/mixture_data.hpp"

namespace gasfill::eos {

struct ResidualDerivatives {
    double alpha = 0;
    double dDelta = 0;   // ∂α/∂δ
    double dDelta2 = 0;  // ∂²α/∂δ²
    double dTau = 0;     // ∂α/∂τ
};

class ResidualAtTau {
  public:
    // Equations with non-analytic terms (carbon dioxide's) are not handled:
    // `supported` says whether the equation has none.
    explicit ResidualAtTau(const EquationOfState& eos);
    explicit ResidualAtTau(const DepartureFunction& departure);

    static bool supported(const EquationOfState& eos) noexcept { return eos.nonAnalytic.empty(); }

    void setTau(double tau) noexcept;
    ResidualDerivatives at(double delta) const noexcept;

  private:
    // c δ^d exp(−g δ^l) with c = n τ^t, cTau = ∂c/∂τ.
    struct DeltaTerm {
        double n, t, d, g, l;
        int wholeD, wholeL;
        double c, cTau;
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

    std::vector<DeltaTerm> delta_;
    std::vector<BellTerm> bells_;
};

}  // namespace gasfill::eos
