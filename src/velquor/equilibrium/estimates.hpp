// Start values for the equilibria of a mixture, from its components alone. T in K, P in Pa.
#pragma once

#include "velquor/error.hpp"
#include "velquor/fluid/fluid.hpp"

namespace velquor {

/// The saturation pressure of a component, continued beyond its critical temperature.
Result estimate_vapour_pressure(Component i, double T);

/// The saturation temperature of a component, continued up to and beyond its critical pressure.
Result estimate_boiling_temperature(Component i, double P);

/// Wilson's estimate of the equilibrium ratio K_i = y_i/x_i.
double wilson_ratio(Component i, double P, double T);

}  // namespace velquor
