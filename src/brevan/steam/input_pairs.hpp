// The seventeen input pairs. Each routine takes the two given values in the order of its name and a
// relative tolerance. It returns the region and leaves that region's pair in the two values;
// without a state it returns `Region::none` and leaves them as they were.
#pragma once

#include "brevan/steam/state.hpp"
#include "support/abi.hpp"

namespace brevan::steam {

using InputPairRoutine = Region (*)(double& first, double& second, const double& eps);

/// On the saturation line, where P and T leave the quality open, it gives the vapour.
Region pwsrpt(double& P, double& T, const double& eps) EXPORT_AS(pwsrpt_);

Region pwsrph(double& P, double& h, const double& eps) EXPORT_AS(pwsrph_);
Region pwsrps(double& P, double& s, const double& eps) EXPORT_AS(pwsrps_);
Region pwsrpu(double& P, double& u, const double& eps) EXPORT_AS(pwsrpu_);
Region pwsrpv(double& P, double& v, const double& eps) EXPORT_AS(pwsrpv_);
Region pwsrpx(double& P, double& x, const double& eps) EXPORT_AS(pwsrpx_);

Region pwsrth(double& T, double& h, const double& eps) EXPORT_AS(pwsrth_);
Region pwsrts(double& T, double& s, const double& eps) EXPORT_AS(pwsrts_);
Region pwsrtu(double& T, double& u, const double& eps) EXPORT_AS(pwsrtu_);
Region pwsrtv(double& T, double& v, const double& eps) EXPORT_AS(pwsrtv_);
Region pwsrtx(double& T, double& x, const double& eps) EXPORT_AS(pwsrtx_);

Region pwsrsx(double& s, double& x, const double& eps) EXPORT_AS(pwsrsx_);

// These search the temperature or the pressure, and solve (T, s) or (P, v) for every trial.
Region pwsrhs(double& h, double& s, const double& eps) EXPORT_AS(pwsrhs_);
Region pwsrus(double& u, double& s, const double& eps) EXPORT_AS(pwsrus_);
Region pwsrvh(double& v, double& h, const double& eps) EXPORT_AS(pwsrvh_);
Region pwsrvs(double& v, double& s, const double& eps) EXPORT_AS(pwsrvs_);
Region pwsrvu(double& v, double& u, const double& eps) EXPORT_AS(pwsrvu_);

// Their trials: h, u or s of the state with the two given values.
double pws_ht(const double& T, const double& s, const double& eps) EXPORT_AS(pws_ht_);
double pws_ut(const double& T, const double& s, const double& eps) EXPORT_AS(pws_ut_);
double pws_hp(const double& P, const double& v, const double& eps) EXPORT_AS(pws_hp_);
double pws_sp(const double& P, const double& v, const double& eps) EXPORT_AS(pws_sp_);
double pws_up(const double& P, const double& v, const double& eps) EXPORT_AS(pws_up_);

// What `pwsrts` and `pwsrpv` find. There always is a region.
StatePair state_at_ts(double T, double s, double eps);
StatePair state_at_pv(double P, double v, double eps);

/// The volume [m3/kg] from which a search on the vapour side of region 3 comes down at T [°C].
constexpr double dense_vapour_ceiling(double T) { return 0.01545 - 2.18e-5 * T; }

/// An internal energy [kJ/kg] below this hardly depends on the pressure, and is refused.
inline constexpr double least_internal_energy = 250;

}  // namespace brevan::steam
