// The states of calculation/eos/data/reference-states.tsv, computed with an
// independent evaluator of the same equations of state.
#pragma once

#include <string>
#include <vector>

namespace gasfill::test {

struct ReferenceState {
    std::string name;  // the catalogue's
    double temperatureC = 0;
    double gaugeMPa = 0;        // as a cylinder states it
    double density = 0;         // g/mL at gauge + 0.101325 MPa
    std::string point;          // "grid", or the published figure it is compared with
    double publishedRatio = 0;  // kg/L, 0 when none
};

// name, T_C, p_MPa_gauge, rho_g_per_mL, point, published_ratio_kg_per_L.
std::vector<ReferenceState> readReferenceStates();

}  // namespace gasfill::test
