// Reference equations of state in the form of a residual Helmholtz energy
// α_r(δ, τ), δ = ρ/ρ_r, τ = T_r/T, as published for each gas. The terms and
// constants are compiled in from data/*.json (one file a gas, named by CAS
// number); the evaluator below is the same for every gas.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace gasfill::eos {

// n δ^d τ^t, times exp(−δ^l) when l > 0.
struct PowerTerm {
    double n, d, t, l;
};

// n δ^d τ^t exp(−g δ^l).
struct ExponentialTerm {
    double n, d, t, g, l;
};

// n δ^d τ^t exp(−η (δ − ε)² − β (τ − γ)²).
struct GaussianTerm {
    double n, d, t, eta, epsilon, beta, gamma;
};

// n Δ^b δ ψ with θ = (1 − τ) + A ((δ − 1)²)^(1/(2β)), Δ = θ² + B ((δ − 1)²)^a,
// ψ = exp(−C (δ − 1)² − D (τ − 1)²).
struct NonAnalyticTerm {
    double n, a, b, beta, A, B, C, D;
};

// A saturation fit, θ = 1 − T/T_r:
//   exponential: value = reducing · exp(f · Σ n_i θ^t_i), f = T_r/T when
//                tauScaled, else 1;
//   polynomial:  value = reducing · (1 + Σ n_i θ^t_i).
// Fits are starting points, not results.
struct SaturationFit {
    enum class Form { exponential, polynomial };
    Form form = Form::exponential;
    bool tauScaled = false;
    double reducingT = 0;       // K
    double reducingValue = 0;   // Pa or mol/m³
    double minT = 0, maxT = 0;  // K
    std::span<const double> n, t;
};

// The most terms of one type an equation may have (the build checks the data).
inline constexpr std::size_t kMaxTermsPerType = 64;

struct EquationOfState {
    std::string_view cas;
    std::string_view name;         // the catalogue's name
    std::string_view englishName;  // the source file's fluid name
    std::string_view reference;    // the equation's literature key
    double gasConstant = 0;        // J/(mol K)
    double molarMass = 0;          // kg/mol
    double reducingT = 0;          // K
    double reducingDensity = 0;    // mol/m³
    double criticalT = 0;          // K
    double criticalP = 0;          // Pa
    double criticalDensity = 0;    // mol/m³
    // The equation's stated range of validity.
    double tripleT = 0;  // K, lowest temperature
    double maxT = 0;     // K
    double maxP = 0;     // Pa
    std::span<const PowerTerm> power;
    std::span<const ExponentialTerm> exponential;
    std::span<const GaussianTerm> gaussian;
    std::span<const NonAnalyticTerm> nonAnalytic;
    SaturationFit saturationPressure, saturatedLiquid, saturatedVapour;
};

// Every compiled-in equation, in the order of their file names.
std::span<const EquationOfState> equationsOfState() noexcept;

// The equation of the gas with this CAS number; nullptr when there is none.
const EquationOfState* equationForCas(std::string_view cas) noexcept;

// α_r and its first two derivatives with respect to δ, at fixed τ.
struct ResidualHelmholtz {
    double alpha = 0;
    double dDelta = 0;   // ∂α_r/∂δ
    double dDelta2 = 0;  // ∂²α_r/∂δ²
};
ResidualHelmholtz residualHelmholtz(const EquationOfState& eos, double delta, double tau) noexcept;

// p = ρ R T (1 + δ ∂α_r/∂δ) in Pa, for ρ in mol/m³ and T in K.
double pressureAt(const EquationOfState& eos, double molarDensity, double kelvin) noexcept;

// A saturation fit at T in K (outside the fit's range the formula is still
// evaluated; callers decide whether that is meaningful).
double saturationFitAt(const SaturationFit& fit, double kelvin) noexcept;

}  // namespace gasfill::eos
