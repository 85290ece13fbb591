// Viscosity and thermal conductivity at V [m3/kg] and T [°C]. Neither checks a range.
#pragma once

#include "support/abi.hpp"

namespace brevan::steam {

/// Dynamic viscosity [Pa s].
double pws_ci(const double& V, const double& T) EXPORT_AS(pws_ci_);

/// Thermal conductivity [W/(m K)]. It has small steps at 150, 300 and 450 °C.
double pws_cj(const double& V, const double& T) EXPORT_AS(pws_cj_);

}  // namespace brevan::steam
