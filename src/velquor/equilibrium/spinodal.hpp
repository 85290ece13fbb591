// The pressures between which an isotherm has both a liquid and a vapour root.
// T in K, P in Pa, a in Pa m6/mol2, b in m3/mol.
#pragma once

#include "velquor/eos/component.hpp"
#include "velquor/error.hpp"

namespace velquor {

namespace block {

/// The isotherm of the last scan.
struct Isotherm {
  double T, a, b;
};
extern Isotherm detjvars EXPORT_AS(detjvars_);

/// P^4 + c0 P^3 + c1 P^2 + c2 P + c3, whose roots include both spinodal pressures.
struct Quartic {
  double c0, c1, c2, c3;
};
extern Quartic p_coeff EXPORT_AS(p_coeff_);

}  // namespace block

/// What the search needs of a component; see the block `fluid`.
struct SpinodalConstants {
  double Pc, Tc, Psattmin, Tmin, w1, w2;
};

struct PressureRange {
  double upper = 0, lower = 0;
  bool lower_is_spinodal = false;  ///< otherwise it is the lowest saturation pressure
  Error error = Error::none;
};

/// `too_few_sign_changes` means that T is too near the critical point to tell the ends apart.
PressureRange two_root_range(const SpinodalConstants& constants, Parameters parameters, double T);

/// `two_root_range`. The ends are not written after `too_few_sign_changes`.
void calc_prange(const double& Pc, const double& Tc, const double& Psattmin, const double& Tmin,
                 const double& a, const double& b, const double& w1, const double& w2,
                 const double& T, double& Pupper, double& Plower, Error& ierr)
    EXPORT_AS(calc_prange_);

/// The discriminant of the cubic on the isotherm `detjvars`: positive between the spinodals.
double detj(const double& P, Error& ierr) EXPORT_AS(detj_);

/// Fills the block `p_coeff`.
void calc_q(const double& a, const double& b, const double& T) EXPORT_AS(calc_q_);

/// Value and slope of the quartic `p_coeff`.
void p_eqn(const double& P, double& f, double& df) EXPORT_AS(p_eqn_);

}  // namespace velquor
