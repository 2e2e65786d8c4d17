// The equations of state against states computed independently from the same
// equations, against each equation's own critical point, and the density
// solver over a dense grid of temperatures and pressures.
#include "calculation/eos/equation_of_state.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <limits>
#include <optional>
#include <string>

#include "calculation/eos/density_solver.hpp"
#include "catalogue/gas_catalogue.hpp"
#include "reference_states.hpp"

namespace gasfill::eos {
namespace {

constexpr double kAtmosphereMPa = 0.101325;

const EquationOfState& equationOf(const std::string& name) {
    const GasRecord* row = findGas(name);
    EXPECT_NE(row, nullptr) << name;
    const EquationOfState* eos = row ? equationForCas(row->cas) : nullptr;
    EXPECT_NE(eos, nullptr) << name;
    return eos ? *eos : equationsOfState().front();
}

// 13 high-pressure liquefied gases and 11 further components of LPG
// (ethane is both); isopentane is the one without a catalogue row.
TEST(EquationOfState, EachFileIsTheEquationOfTheCatalogueGasWithItsCasNumber) {
    ASSERT_EQ(equationsOfState().size(), 24u);
    for (const EquationOfState& eos : equationsOfState()) {
        SCOPED_TRACE(std::string(eos.cas));
        const GasRecord* row = findGas(eos.name);
        if (eos.cas == "78-78-4") {
            EXPECT_EQ(row, nullptr);
            EXPECT_EQ(eos.name, "异戊烷");
            continue;
        }
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->cas, eos.cas);
        EXPECT_EQ(equationForCas(eos.cas), &eos);
        // The catalogue's critical temperature and the equation's agree
        // (propylene's Yaws row is 0.55 K above its equation's).
        EXPECT_NEAR(row->coefficients.criticalTemp, eos.criticalT, 0.6);
    }
    EXPECT_EQ(equationForCas("7727-37-9"), nullptr);  // nitrogen: a permanent gas
    EXPECT_EQ(equationForCas(""), nullptr);
}

TEST(EquationOfState, DensitiesMatchTheReferenceStates) {
    const auto states = test::readReferenceStates();
    ASSERT_EQ(states.size(), 238u);
    for (const test::ReferenceState& state : states) {
        SCOPED_TRACE(state.name + " " + std::to_string(state.temperatureC) + " °C " +
                     std::to_string(state.gaugeMPa) + " MPa");
        const EquationOfState& eos = equationOf(state.name);
        const double pascal = (state.gaugeMPa + kAtmosphereMPa) * 1e6;
        const DensityResult result = densityAt(eos, state.temperatureC + 273.15, pascal);
        if (pascal > eos.maxP) {
            EXPECT_EQ(result.status, DensityStatus::abovePressureRange);
            continue;
        }
        ASSERT_EQ(result.status, DensityStatus::ok);
        EXPECT_NEAR(result.massDensity / state.density, 1, 1e-6) << result.massDensity;
    }
}

// Each file's critical state is a state of its own equation: p(ρc, Tc) = pc,
// and ∂p/∂ρ vanishes there, to within what the stated critical point has:
// for the newer equations the point computed from the equation, for some
// older ones the measured critical point the equation was fitted near.
struct CriticalCase {
    const char* cas;
    double pressure;  // relative deviation allowed from the stated pc
    double slope;     // largest |∂p/∂ρ| / RT
};

TEST(EquationOfState, ReproducesItsOwnCriticalPoint) {
    const CriticalCase cases[] = {
        {"10024-97-2", 1e-4, 1e-5},
        {"124-38-9", 1e-6, 1e-9},
        {"2551-62-4", 1e-9, 1e-9},
        {"593-53-3", 2e-3, 1e-5},
        {"74-84-0", 1e-8, 1e-9},
        {"74-85-1", 5e-5, 1e-9},
        {"7440-63-3", 1e-5, 5e-6},
        {"75-38-7", 1e-9, 1e-9},
        {"75-46-7", 1e-4, 1e-6},
        {"75-72-9", 5e-3, 1e-2},
        {"75-73-0", 1e-2, 2e-3},
        {"76-16-4", 2e-4, 5e-6},
        {"7647-01-0", 1e-5, 1e-3},
        // The components of LPG.
        {"74-98-6", 1e-5, 1e-7},
        {"106-97-8", 1e-8, 1e-9},
        {"75-28-5", 2e-4, 5e-5},
        {"115-07-1", 1e-5, 1e-7},
        {"106-98-9", 2e-4, 2e-6},
        {"115-11-7", 2e-3, 2e-6},
        {"590-18-1", 3e-3, 1e-6},
        {"624-64-6", 3e-3, 5e-6},
        {"109-66-0", 1e-9, 1e-6},
        {"78-78-4", 1e-4, 2e-6},
        {"74-82-8", 1e-7, 1e-7},
    };
    ASSERT_EQ(std::size(cases), equationsOfState().size());
    for (const CriticalCase& c : cases) {
        SCOPED_TRACE(c.cas);
        const EquationOfState* eos = equationForCas(c.cas);
        ASSERT_NE(eos, nullptr);
        const double p = pressureAt(*eos, eos->criticalDensity, eos->criticalT);
        EXPECT_NEAR(p / eos->criticalP, 1, c.pressure) << p;
        const double delta = eos->criticalDensity / eos->reducingDensity;
        const ResidualHelmholtz r = residualHelmholtz(*eos, delta, eos->reducingT / eos->criticalT);
        const double dpdrhoOverRT = 1 + 2 * delta * r.dDelta + delta * delta * r.dDelta2;
        EXPECT_LT(std::fabs(dpdrhoOverRT), c.slope) << dpdrhoOverRT;
    }
}

// The derivatives the solver steps with are those of α_r itself.
TEST(EquationOfState, DerivativesMatchDifferencesOfTheHelmholtzEnergy) {
    for (const EquationOfState& eos : equationsOfState()) {
        for (const double delta : {0.05, 0.6, 1.02, 1.7, 2.6}) {
            SCOPED_TRACE(std::string(eos.cas) + " δ " + std::to_string(delta));
            const double tau = eos.reducingT / 320;
            const double h = 1e-5 * delta;
            const ResidualHelmholtz at = residualHelmholtz(eos, delta, tau);
            const ResidualHelmholtz up = residualHelmholtz(eos, delta + h, tau);
            const ResidualHelmholtz down = residualHelmholtz(eos, delta - h, tau);
            EXPECT_NEAR(at.dDelta, (up.alpha - down.alpha) / (2 * h),
                        1e-6 * (1 + std::fabs(at.dDelta)));
            EXPECT_NEAR(at.dDelta2, (up.dDelta - down.dDelta) / (2 * h),
                        1e-5 * (1 + std::fabs(at.dDelta2)));
        }
    }
}

// The statuses instead of numbers.
struct StatusCase {
    const char* cas;
    double kelvin;
    double pascal;
    DensityStatus status;
};

TEST(EquationOfState, InputsOutsideTheEquationGiveAStatus) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    using enum DensityStatus;
    const StatusCase cases[] = {
        {"124-38-9", nan, 1e7, temperatureNotFinite},
        {"124-38-9", inf, 1e7, temperatureNotFinite},
        {"124-38-9", -inf, 1e7, temperatureNotFinite},
        {"124-38-9", 333.15, nan, pressureNotPositive},
        {"124-38-9", 333.15, inf, pressureNotPositive},
        {"124-38-9", 333.15, 0, pressureNotPositive},
        {"124-38-9", 333.15, -1e6, pressureNotPositive},
        {"124-38-9", 216.5, 1e7, belowTemperatureRange},  // triple point 216.592 K
        {"124-38-9", -5, 1e7, belowTemperatureRange},
        {"124-38-9", 2000.1, 1e7, aboveTemperatureRange},
        {"124-38-9", 333.15, 8.000001e8, abovePressureRange},
        {"75-38-7", 333.15, 30.101325e6, abovePressureRange},  // valid to 30 MPa
        {"75-38-7", 333.15, 30e6, ok},
        {"124-38-9", 333.15, 1e-6, ok},
        {"124-38-9", 333.15, 0.99e-6, belowPressureRange},
        {"124-38-9", 333.15, 1e-300, belowPressureRange},
        {"124-38-9", 333.15, 5e-324, belowPressureRange},
        {"124-38-9", 216.592, 8e8, ok},
    };
    for (const StatusCase& c : cases) {
        SCOPED_TRACE(std::string(c.cas) + " " + std::to_string(c.kelvin) + " K " +
                     std::to_string(c.pascal) + " Pa");
        const DensityResult result = densityAt(*equationForCas(c.cas), c.kelvin, c.pascal);
        EXPECT_EQ(densityStatusName(result.status), densityStatusName(c.status));
        if (result.status == ok) {
            EXPECT_TRUE(std::isfinite(result.massDensity) && result.massDensity > 0);
        }
    }
}

// The saturated densities of the equation at T, found from equal pressure and
// equal Gibbs energy of the two phases, starting from the fits; nullopt when
// Newton's method does not settle.
struct Saturation {
    double pressure, liquid, vapour;  // Pa, mol/m³
};

struct PhasePoint {
    double p, dpdrho, gibbs;
};

PhasePoint phasePoint(const EquationOfState& eos, double rho, double kelvin) {
    const double delta = rho / eos.reducingDensity;
    const ResidualHelmholtz r = residualHelmholtz(eos, delta, eos.reducingT / kelvin);
    const double rt = eos.gasConstant * kelvin;
    return {rho * rt * (1 + delta * r.dDelta),
            rt * (1 + 2 * delta * r.dDelta + delta * delta * r.dDelta2),
            std::log(delta) + r.alpha + delta * r.dDelta};
}

std::optional<Saturation> saturationAt(const EquationOfState& eos, double kelvin) {
    double liquid = saturationFitAt(eos.saturatedLiquid, kelvin);
    double vapour = saturationFitAt(eos.saturatedVapour, kelvin);
    const double rt = eos.gasConstant * kelvin;
    for (int i = 0; i < 100; ++i) {
        const PhasePoint l = phasePoint(eos, liquid, kelvin);
        const PhasePoint v = phasePoint(eos, vapour, kelvin);
        const double f1 = l.p - v.p;
        const double f2 = l.gibbs - v.gibbs;
        // ∂(g/RT)/∂ρ = (∂p/∂ρ) / (ρ R T)
        const double a = l.dpdrho, b = -v.dpdrho;
        const double c = l.dpdrho / (liquid * rt), d = -v.dpdrho / (vapour * rt);
        const double det = a * d - b * c;
        const double stepL = (f1 * d - b * f2) / det;
        const double stepV = (a * f2 - c * f1) / det;
        liquid -= stepL;
        vapour -= stepV;
        if (!(liquid > 0 && vapour > 0)) return std::nullopt;
        if (std::fabs(stepL) < 1e-12 * liquid && std::fabs(stepV) < 1e-12 * vapour)
            return Saturation{phasePoint(eos, liquid, kelvin).p, liquid, vapour};
    }
    return std::nullopt;
}

// Every gas from −20 to 70 °C by 1 K and 0.5 to 30 MPa absolute by 0.5 MPa:
// the density reproduces the pressure, is mechanically stable and, below the
// critical temperature, lies on the liquid side of the saturation curve above
// the saturation pressure and on the vapour side below it.
TEST(EquationOfState, DensityIsARootOnTheStableBranchAcrossTheFillingRange) {
    for (const EquationOfState& eos : equationsOfState()) {
        for (int celsius = -20; celsius <= 70; ++celsius) {
            const double kelvin = celsius + 273.15;
            std::optional<Saturation> saturation;
            if (kelvin < eos.criticalT) {
                saturation = saturationAt(eos, kelvin);
                ASSERT_TRUE(saturation) << eos.cas << " " << celsius << " °C";
            }
            int failures = 0;
            for (int step = 0; step <= 59 && failures < 3; ++step) {
                const double pascal = 0.5e6 + step * 0.5e6;
                const DensityResult result = densityAt(eos, kelvin, pascal);
                const std::string where = std::string(eos.cas) + " " + std::to_string(celsius) +
                                          " °C " + std::to_string(pascal / 1e6) + " MPa";
                // n-butane's and isobutane's equations hold to 12 and 35 MPa.
                if (pascal > eos.maxP) {
                    EXPECT_EQ(result.status, DensityStatus::abovePressureRange) << where;
                    continue;
                }
                if (result.status != DensityStatus::ok) {
                    ++failures;
                    ADD_FAILURE() << where << ": " << densityStatusName(result.status);
                    continue;
                }
                const PhasePoint s = phasePoint(eos, result.molarDensity, kelvin);
                bool good = std::fabs(s.p / pascal - 1) <= 1e-9 && s.dpdrho > 0;
                if (saturation && pascal > saturation->pressure * (1 + 1e-9))
                    good = good && result.molarDensity >= saturation->liquid * (1 - 1e-9);
                if (saturation && pascal < saturation->pressure * (1 - 1e-9))
                    good = good && result.molarDensity <= saturation->vapour * (1 + 1e-9);
                if (!good) {
                    ++failures;
                    ADD_FAILURE() << where << ": ρ " << result.molarDensity << " mol/m³ gives "
                                  << s.p << " Pa, ∂p/∂ρ " << s.dpdrho << ", saturation "
                                  << (saturation ? saturation->pressure : 0) << " Pa";
                }
            }
        }
    }
}

}  // namespace
}  // namespace gasfill::eos
