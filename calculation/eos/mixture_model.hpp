// The multi-fluid Helmholtz mixture model (GERG-2008 / Kunz–Wagner form):
// the Kunz–Wagner reducing functions T_r(x), v_r(x), the mixture's residual
// Helmholtz energy
//   α^r(δ, τ, x) = Σ_i x_i α^r_i(δ, τ) + Σ_{i<j} x_i x_j F_ij α^r_ij(δ, τ),
// δ = ρ v_r(x), τ = T_r(x)/T, and from it the pressure and the fugacity
// coefficients. The model only; the phase equilibrium is solved elsewhere.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "calculation/eos/equation_of_state.hpp"
#include "calculation/eos/residual_at_tau.hpp"

namespace gasfill::eos {

// The gas constant of a mixture, CODATA 2018, J/(mol K); the binary
// parameters were fitted with it. A single fluid keeps its own equation's.
inline constexpr double kMixtureGasConstant = 8.31446261815324;

struct ReducingState {
    double T = 0;  // K
    double v = 0;  // m³/mol
};

class MixtureModel {
  public:
    // Each component a distinct mixture component (mixtureComponentForCas);
    // pairs without parameters are those of no interaction (β = γ = 1, F = 0).
    explicit MixtureModel(std::vector<const EquationOfState*> components);

    std::size_t size() const noexcept { return components_.size(); }
    const EquationOfState& component(std::size_t i) const noexcept { return *components_[i]; }
    double gasConstant() const noexcept { return gasConstant_; }
    double molarMass(std::span<const double> x) const noexcept;  // kg/mol

    // T_r and v_r of the composition, and (when the spans are not empty)
    // their derivatives ∂/∂x_i with the x_i taken as independent.
    ReducingState reducing(std::span<const double> x, std::span<double> dTdx = {},
                           std::span<double> dvdx = {}) const noexcept;

  private:
    friend class MixturePhase;
    struct Reducer {
        // Over ordered pairs i ≠ j: β_ij² and β_ij γ_ij Y_c,ij; the diagonal Y_c,i.
        std::vector<double> beta2, weight;
        std::vector<double> diagonal;
    };
    // A pair with a departure term; pairs with the same function share its
    // value at a (δ, τ), so each function is evaluated once: functions_[slot].
    struct Departure {
        std::size_t i, j;
        double F;
        std::size_t slot;
    };
    static double reduce(const Reducer& r, std::size_t n, std::span<const double> x,
                         std::span<double> derivative) noexcept;

    std::vector<const EquationOfState*> components_;
    double gasConstant_ = kMixtureGasConstant;
    Reducer temperature_, volume_;
    std::vector<Departure> departures_;
    std::vector<const DepartureFunction*> functions_;
};

// The pressure and its slope at one density of a phase.
struct PhasePressure {
    double p = 0;       // Pa
    double dpdrho = 0;  // Pa m³/mol
};

// The model at one temperature and composition, for evaluating at many
// densities: everything that depends on T and x alone is worked out once.
class MixturePhase {
  public:
    MixturePhase(const MixtureModel& model, double kelvin);

    // Sets the composition (mole fractions, summing to 1, in the model's order).
    void setComposition(std::span<const double> x);

    const ReducingState& reducing() const noexcept { return reducing_; }
    double kelvin() const noexcept { return kelvin_; }
    double gasConstant() const noexcept { return model_.gasConstant(); }

    PhasePressure pressure(double molarDensity) const noexcept;

    // α^r and its derivatives at this density and the composition set.
    ResidualDerivatives residual(double molarDensity) const noexcept;

    // ln φ_i for every component at this density, ln φ_i = ln(f_i/(x_i p)) with
    // the fugacity f_i = x_i ρ R T exp(∂(n α^r)/∂n_i) and p the pressure given
    // (the phase equilibrium's) or, when none is, the phase's own at this
    // density. In a stiff liquid at a low pressure one ulp of ρ moves p(ρ)
    // well beyond the pressure's last digits, so p(ρ) itself would not do.
    // Returns Z = p(ρ)/(ρRT).
    double lnFugacityCoefficients(double molarDensity, std::span<double> lnPhi,
                                  double pascal = 0) const noexcept;

  private:
    const MixtureModel& model_;
    double kelvin_;
    std::vector<double> x_;
    ReducingState reducing_;
    std::vector<double> dTdx_, dvdx_;
    std::vector<ResidualAtTau> pure_;
    std::vector<ResidualAtTau> functions_;  // by slot
    // The last evaluation, kept: a root's fugacities are asked for at the
    // density its solver evaluated last.
    mutable std::vector<ResidualDerivatives> pureAt_, departureAt_;
    mutable double lastDensity_ = -1;
    mutable ResidualDerivatives lastResidual_;
};

}  // namespace gasfill::eos
