// Fugacity coefficients, which decide every phase equilibrium. T in K, P in Pa, v in m3/mol.
//
// When the molar volume does not converge they are formed from its last iterate, and keep its code.
#pragma once

#include "velquor/eos/cubic.hpp"
#include "velquor/eos/mixing.hpp"
#include "velquor/error.hpp"

namespace velquor {

/// ln phi of a pure substance, and the molar volume of its phase; 0 on failure.
double ln_fugacity_coefficient(Parameters parameters, double P, double T, Phase phase, double& v,
                               Error& ierr);

/// ln phi of a pure substance in each phase at each of a few pressures, with the volumes it comes
/// from: those that `volumes_side_by_side` returns, taken over whole rather than copied one by one.
template <std::size_t N>
struct PhaseFugacities {
  std::array<PhaseVolumes, N> volumes;  ///< with the codes of `ln_fugacity_coefficient`
  std::array<PerPhase<double>, N> ln_phi{};
};

/// What ln phi shares at every pressure of one isotherm, found once for a search along it.
struct FugacityIsotherm {
  FugacityIsotherm(Parameters parameters, double T);

  Parameters parameters;
  double T;                  ///< [K]
  double RT;                 ///< [J/mol]
  double attraction_weight;  ///< a/(2 sqrt 2 b RT), which multiplies ln r
};

/// `ln_fugacity_coefficient` of the liquid and of the vapour at each of a few pressures [Pa] of
/// the isotherm, with all volumes found side by side. The block `aabb` is left as it is. Made for
/// one and two pressures.
template <std::size_t N>
PhaseFugacities<N> ln_fugacity_coefficients(const FugacityIsotherm& isotherm,
                                            const std::array<double, N>& P);

/// phi of every component in a phase of composition x, which is taken as it stands.
Error fugacity_coefficients(const MixingRule& rule, const Composition& x, double P, Phase phase,
                            PerComponent& phi);

/// `ln_fugacity_coefficient` of component i.
double lnfi(const Component& i, const double& P, const double& T, const Phase& phase, double& v,
            Error& ierr) EXPORT_AS(lnfi_);

/// `fugacity_coefficients` at T.
void calc_fimix(const Composition& x, const double& P, const double& T, const Phase& phase,
                PerComponent& phi, Error& ierr) EXPORT_AS(calc_fimix_);

}  // namespace velquor
