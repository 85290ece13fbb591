// The saturation pressure of one component: where its liquid and its vapour have one fugacity.
// T in K, P in Pa.
#pragma once

#include <optional>

#include "velquor/error.hpp"
#include "velquor/fluid/fluid.hpp"

namespace velquor {

namespace block {

/// The last search for equal fugacities.
struct SaturationSearch {
  double TSAT, PUPPER, PLOWER;
  Component ICOMP;
};
extern SaturationSearch lnfivars EXPORT_AS(lnfivars_);

}  // namespace block

/// Psat is not written when T is above TC or, for a pure fluid, below TMIN. For a component of a
/// mixture below its TMIN it is only a start value: the middle of the range searched.
void calc_psat(const Component& i, const double& T, double& Psat, Error& ierr)
    EXPORT_AS(calc_psat_);

/// `calc_psat`, remembered for the length of a request, and at the TC and the TMIN of a component
/// for as long as the fluid block stays as it is. Not a number where that writes none.
Result saturation_pressure(Component i, double T);

/// On which side of the saturation pressure P lies, if one look at the isotherm tells. That costs a
/// tenth of finding the saturation pressure.
std::optional<Phase> evident_phase(Component i, double T, double P);

/// `calc_psat` that reports `not_bracketed` instead of making do with a substitute.
void calc_psat_noavg(const Component& i, const double& T, double& Psat, Error& ierr)
    EXPORT_AS(calc_psat_noavg_);

/// `calc_psat` of the first component, after giving it this kappa1 for good.
void calc_psat2(const double& k1, const double& T, double& Psat, Error& ierr)
    EXPORT_AS(calc_psat2_);

/// ln phi of the liquid less that of the vapour on the isotherm `lnfivars`; 1e6 with only one root.
double deltalnfi(const double& P, Error& ierr) EXPORT_AS(deltalnfi_);

}  // namespace velquor
