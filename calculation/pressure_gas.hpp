// The gas a working pressure was typed for. A cylinder's pressure belongs to
// that cylinder: carried over to another gas it would fill the next cylinder
// by a pressure nobody typed for it (15 MPa of CO₂ kept for SF₆, 55.40 kg for
// 47.68).
#pragma once

#include <string_view>

#include "catalogue/gas_catalogue.hpp"

namespace gasfill {

class PressureGas {
  public:
    // Whether the gas box, now reading `gasText`, has come to name another
    // gas than the last it named: then the pressure typed is not for it and
    // is emptied. A text that names no gas (a half-typed name, a
    // composition, an empty box) changes nothing, so that re-typing the same
    // gas, under any of its names, keeps the pressure.
    bool namesAnotherGas(std::string_view gasText);

  private:
    const GasRecord* gas_ = nullptr;
};

}  // namespace gasfill
