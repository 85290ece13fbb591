// Viscosity [Pa s] and thermal conductivity [W/(m K)] of dilute gases at P [Pa] and T [K].
#pragma once

#include "brevan/gas/mixture.hpp"

namespace brevan::gas {

/// Both are 0 for a species without Lennard-Jones figures, which drops out of a mixture.
double viscosity(double T, const Species& species);
double thermcond(double P, double T, const Species& species);

double eta_t(double T, const Mixture& mixture);
double lambda_pt(double P, double T, const Mixture& mixture);

}  // namespace brevan::gas
