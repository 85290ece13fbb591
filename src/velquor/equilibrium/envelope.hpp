// The bubble and dew points of the whole fluid, as the state solvers use them. T in K, P in Pa.
//
// Each is remembered for the length of a request, and leaves the incipient phase in the block
// `compositions`: YVAP at a bubble point, XLIQ at a dew point.
#pragma once

#include "velquor/error.hpp"

namespace velquor {

Result bubble_pressure(double T);
Result dew_pressure(double T);
Result bubble_temperature(double P);
Result dew_temperature(double P);

}  // namespace velquor
