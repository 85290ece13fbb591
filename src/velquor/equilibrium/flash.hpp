// The isothermal flash: how the fluid splits at a pressure between its dew and bubble pressures.
#pragma once

#include "velquor/error.hpp"
#include "velquor/fluid/fluid.hpp"

namespace velquor {

/// The vapour y, the liquid x and the vapour mole fraction beta at T [K] and Pd < P < Pb [Pa].
void calc_flash(const double& T, const double& P, const double& Pb, const double& Pd,
                Composition& y, Composition& x, double& beta, Error& ierr) EXPORT_AS(calc_flash_);

}  // namespace velquor
