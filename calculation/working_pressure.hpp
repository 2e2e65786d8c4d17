// Whether a working pressure typed for a cylinder is one a cylinder of these
// gases has. A bare "150" is what operators say for a 15 MPa cylinder (150
// bar, or 150 公斤 = kgf/cm²); read as 150 MPa it would fill far more than
// the cylinder holds at its pressure, so such a figure gives no mass.
#pragma once

#include <string>
#include <string_view>

#include "calculation/number_text.hpp"

namespace gasfill {

// Gauge: above what any cylinder of a high-pressure liquefied gas is made for.
inline constexpr double kHighestWorkingPressureMPa = 35;

// The display text of a working pressure above kHighestWorkingPressureMPa.
inline constexpr std::string_view kImplausiblePressureText = "压力过高";

// Above kHighestWorkingPressureMPa (a NaN is not: it is no pressure at all).
bool isImplausibleWorkingPressure(double megapascal) noexcept;

// Why, for the command line: "working pressure 150 MPa is above 35 MPa, more
// than any cylinder of these gases is made for: 150 reads as 15 MPa if bar,
// 14.7 MPa if kgf/cm²; write its unit (150 bar, 150公斤 or 15 MPa)". A
// figure typed with its unit is given in that unit and in MPa.
std::string implausiblePressureReason(const PressureReading& reading);

// The same for the window, in Chinese: "150：按bar为15 MPa，按kgf/cm²为14.7 MPa；
// 超过35 MPa（气瓶公称工作压力不超过此值），请注明单位".
std::string implausiblePressureHint(const PressureReading& reading);

}  // namespace gasfill
