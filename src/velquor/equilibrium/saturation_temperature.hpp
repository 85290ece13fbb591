// The saturation temperature of one component: the inverse of its saturation pressure.
// T in K, P in Pa.
#pragma once

#include "velquor/error.hpp"
#include "velquor/fluid/fluid.hpp"

namespace velquor {

namespace block {

/// What the last `calc_tsat` looked for.
struct SaturationTarget {
  double PTARGET;
  Component ICOMP;
};
extern SaturationTarget psatvars EXPORT_AS(psatvars_);

}  // namespace block

/// Tsat is not written when P is above PC (143) or, for a component of a mixture, below the
/// saturation pressure at TMIN (107).
void calc_tsat(const Component& i, const double& P, double& Tsat, Error& ierr)
    EXPORT_AS(calc_tsat_);

/// `calc_tsat`, remembered for the length of a request. Below the saturation pressure at TMIN it is
/// the temperature at which what stands for the saturation pressure there has the value P.
Result saturation_temperature(Component i, double P);

/// Psat(T) - PTARGET; 0 on failure.
double deltapsat(const double& T, Error& ierr) EXPORT_AS(deltapsat_);

/// The same without a code, its derivative, and both. Not a number where there is no Psat.
double ft(const double& T) EXPORT_AS(ft_);
double dft(const double& T) EXPORT_AS(dft_);
void functsat(const double& T, double& f, double& df) EXPORT_AS(functsat_);

}  // namespace velquor
