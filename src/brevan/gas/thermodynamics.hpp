// Properties of a mixture at P [Pa] and T [K], per kilogram; 0 for a mixture without mass.
// Gases mix ideally, condensed species are pure phases, and water may be both.
#pragma once

#include "brevan/gas/mixture.hpp"

namespace brevan::gas {

double h_pt(double P, double T, const Mixture& mixture);   ///< J/kg
double s_pt(double P, double T, const Mixture& mixture);   ///< J/(kg K)
double cv_pt(double P, double T, const Mixture& mixture);  ///< J/(kg K), as cp - R
double v_pt(double P, double T, const Mixture& mixture);   ///< m3/kg
double u_pt(double P, double T, const Mixture& mixture);   ///< J/kg

/// Moles in the gas phase per mole of mixture; 1 where there is no gas phase.
double x_gas(double P, double T, const Mixture& mixture);

/// J/(kg K2), with all water as vapour.
double dcv_dt(double T, const Mixture& mixture);

}  // namespace brevan::gas
