// Module tplib: the properties of a cell and of saturated states, in the units of `NodeState`.
//
// Coefficients come as an array of any stride, and `code` is the number of their `Basis`. Where
// there is no code, the interpolation method of the settings decides. An error text is only written
// after a failure; a routine that has none gives the undefined value.
#pragma once

#include <cstddef>
#include <cstdint>

#include "gridova/point.hpp"
#include "support/abi.hpp"

namespace gridova::tplib {

using std::int32_t;
using std::size_t;

/// xd_e: dP/drho, ds/drho, dT/dv at constant u. xe_d: dP/du, ds/du, dT/du at constant v.
/// d2e_vs: u_ss, u_vv, u_vs, u_vvv.
void calctmdprops(const char* pair, const Point& values, Point& start, const orvalis_array& a,
                  double& T, double& P, double& v, double& u, double& h, double& s, double& c,
                  double& cv, double& cp, double* xd_e, double* xe_d, double* d2e_vs, char* errmsg,
                  size_t pair_length, size_t errmsg_length) EXPORT_AS(tplib_mp_calctmdprops_);
void calctmdprops_new(const char* pair, const Point& values, Point& start, const orvalis_array& a,
                      double& T, double& P, double& v, double& u, double& h, double& s, double& cv,
                      double& cp, double& c, double& u_vv, double& u_ss, double& u_vs,
                      double& u_vvv, char* errmsg, size_t pair_length, size_t errmsg_length)
    EXPORT_AS(tplib_mp_calctmdprops_new_);

/// All are 0 for a code that is no basis.
void all_vs(const int32_t& code, const orvalis_array& a, const double& v, const double& s,
            double& u, double& u_v, double& u_s, double& u_vv, double& u_ss, double& u_vs,
            double& u_vvv) EXPORT_AS(tplib_mp_all_vs_);

/// Viscosity and thermal conductivity, and the derivatives of each by v and by u.
void calctransprops(const double& v, const double& u, const orvalis_array& amu,
                    const orvalis_array& ak, double& eta, double& lambda, double* pmu_ve,
                    double* ptc_ve) EXPORT_AS(tplib_mp_calctransprops_);

// The inversions take a start value for what they find, and the pair's values in its order.

using OneUnknown = void(const int32_t& code, const orvalis_array& a, double& start,
                        const double& first, const double& second, double& found, char* errmsg,
                        size_t errmsg_length);
OneUnknown ps2vs EXPORT_AS(tplib_mp_ps2vs_);
OneUnknown ts2vs EXPORT_AS(tplib_mp_ts2vs_);
OneUnknown hs2vs EXPORT_AS(tplib_mp_hs2vs_);
OneUnknown vh2vs EXPORT_AS(tplib_mp_vh2vs_);
OneUnknown vu2vs EXPORT_AS(tplib_mp_vu2vs_);
OneUnknown pv2vs EXPORT_AS(tplib_mp_pv2vs_);
OneUnknown tv2vs EXPORT_AS(tplib_mp_tv2vs_);

using TwoUnknowns = void(const int32_t& code, const orvalis_array& a, Point& start,
                         const double& first, const double& second, double& v, double& s,
                         char* errmsg, size_t errmsg_length);
TwoUnknowns ph2vs EXPORT_AS(tplib_mp_ph2vs_);
TwoUnknowns pu2vs EXPORT_AS(tplib_mp_pu2vs_);
TwoUnknowns pt2vs EXPORT_AS(tplib_mp_pt2vs_);

// From the saturation line of the current table.

/// For "pq" and "tq" with q exactly 0 or 1; otherwise nothing is written.
void calcsatvalues(const char* pair, const Point& values, double& T, double& P, double& v,
                   double& u, double& h, double& s, double& c, double& cv, double& cp,
                   double& alpha, double& beta, double& chi, double& phi, double& ksi, double& psi,
                   double& theta, double& kappa, double& zeta, double& gamma, double& eta,
                   double& lambda, size_t pair_length) EXPORT_AS(tplib_mp_calcsatvalues_);
void pq2vs(const double& P, const double& q, double& v, double& s, char* errmsg,
           size_t errmsg_length) EXPORT_AS(tplib_mp_pq2vs_);
void tq2vs(const double& T, const double& q, double& v, double& s, char* errmsg,
           size_t errmsg_length) EXPORT_AS(tplib_mp_tq2vs_);
void calcvaporqual(const int32_t& zone, const double& T, const double& s, double& q)
    EXPORT_AS(tplib_mp_calcvaporqual_);

}  // namespace gridova::tplib
