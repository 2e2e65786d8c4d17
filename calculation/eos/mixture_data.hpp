// The data of the multi-fluid mixture model, compiled in from mixtures/*.json:
// the binary interaction parameters of every pair of the LPG component fluids
// and the departure functions some of the pairs have.
#pragma once

#include <span>
#include <string_view>

namespace gasfill::eos {

// n δ^d τ^t.
struct DeparturePowerTerm {
    double n, d, t;
};

// n δ^d τ^t exp(−η (δ − ε)² − β (δ − γ)): both brackets in δ, the second one
// linear (GERG-2008).
struct DepartureExponentialTerm {
    double n, d, t, eta, epsilon, beta, gamma;
};

// α^r_ij(δ, τ), the sum of all its terms.
struct DepartureFunction {
    std::string_view name;
    std::span<const DeparturePowerTerm> power;
    std::span<const DepartureExponentialTerm> exponential;
};

// The parameters of one pair; β applies to the order (cas1, cas2), so for
// (cas2, cas1) β is 1/β and γ the same.
struct BinaryPair {
    std::string_view cas1, cas2;
    double betaT = 1, gammaT = 1, betaV = 1, gammaV = 1;
    double F = 0;        // weight of the departure function; 0: none
    int departure = -1;  // index into departureFunctions(), −1 when F = 0
    // No published parameters: the linear rule (T_r and v_r linear in x for
    // the pair), an estimate without fitted data.
    bool estimated = false;
    std::string_view reference;  // literature key, or why there is none
};

std::span<const DepartureFunction> departureFunctions() noexcept;
std::span<const BinaryPair> binaryPairs() noexcept;

}  // namespace gasfill::eos
