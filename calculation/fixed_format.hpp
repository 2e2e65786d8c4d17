// Fixed-point formatting of results, independent of the process locale.
// noexcept: a failed allocation ends the program rather than unwinding
// through the window's event loop.
#pragma once

#include <string>

namespace gasfill {

// `value` with at least one integer digit and exactly `decimals` decimals, no
// digit grouping, "-" before a negative value. Rounds the shortest decimal
// text that reads back as `value` (what a person reading the printed number
// would round), to nearest, exact ties away from zero: 0.125 gives "0.13".
// A value that rounds to zero carries no sign. `value` must be finite.
std::string formatFixed(double value, int decimals) noexcept;

// The same pattern, rounded down (toward minus infinity) from the shortest
// decimal text of `value`, for limits that must never be shown larger than
// they are: 0.60784 gives "0.607", 0.607 stays "0.607", −0.0001 gives
// "-0.001". `value` must be finite.
std::string formatFixedDown(double value, int decimals) noexcept;

// The density display's pattern "0.000" and the filling mass's "0.00".
std::string formatDensity(double value) noexcept;
std::string formatMass(double value) noexcept;

}  // namespace gasfill
