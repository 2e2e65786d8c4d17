// α_r along one isotherm: everything that depends on τ alone is worked out
// once, so that each density the solver tries costs a few multiplications
// and one exponential per distinct damping the terms share.
#pragma once

#include <array>
#include <cstddef>

#include "calculation/eos/equation_of_state.hpp"

namespace gasfill::eos {

class Isotherm {
  public:
    Isotherm(const EquationOfState& eos, double tau) noexcept;

    ResidualHelmholtz at(double delta) const noexcept;

  private:
    // c δ^d exp(−g δ^l), c = n τ^t; the power terms have g = 1 when l > 0, else 0.
    struct DeltaTerm {
        double c, d, g, l;
        int wholeD, wholeL;  // d and l as small whole numbers, or −1
    };
    // c δ^d exp(−η (δ − ε)²), c = n τ^t exp(−β (τ − γ)²); the bell
    // exp(−η (δ − ε)²) is bells_[bell], shared by the terms of equal η and ε.
    struct BellTerm {
        double c, d, eta, epsilon;
        int wholeD;
        std::size_t bell;
    };
    struct Bell {
        double eta, epsilon;
    };

    const EquationOfState& eos_;
    double tau_;
    // Only the first deltaCount_ and bellCount_ entries are set: an isotherm
    // is made for every density asked for, and clearing the rest would cost
    // more than the terms.
    std::array<DeltaTerm, 2 * kMaxTermsPerType> delta_;
    std::size_t deltaCount_ = 0;
    std::array<BellTerm, kMaxTermsPerType> bellTerms_;
    std::size_t bellCount_ = 0;
    std::array<Bell, kMaxTermsPerType> bells_;
    std::size_t distinctBells_ = 0;
};

}  // namespace gasfill::eos
