// The derivatives of P(T, v) = RT/(v - b) - a/w, with w = v^2 + 2bv - b^2. SI molar units.
//
// Those with respect to T take the derivatives of a and b from the caloric blocks: the first ones
// must follow `calc_hsu` or `calc_hsumix`, d2P/dT2 must follow `vlqx_calc_cv` or `vlqx_calc_cvmix`.
#pragma once

#include "support/abi.hpp"

namespace velquor {

/// Of a component.
double calc_dp_dt(const double& b, const double& v) EXPORT_AS(calc_dp_dt_);
double calc_d2p_dt2(const double& b, const double& v) EXPORT_AS(calc_d2p_dt2_);
double calc_d2p_dvdt(const double& b, const double& v) EXPORT_AS(calc_d2p_dvdt_);

/// Of a mixture, whose b depends on T.
double calc_dp_dtmix(const double& a, const double& b, const double& T, const double& v)
    EXPORT_AS(calc_dp_dtmix_);
double calc_d2p_dt2mix(const double& a, const double& b, const double& T, const double& v)
    EXPORT_AS(calc_d2p_dt2mix_);
double calc_d2p_dvdtmix(const double& a, const double& b, const double& T, const double& v)
    EXPORT_AS(calc_d2p_dvdtmix_);

/// Of either.
double calc_dp_dv(const double& a, const double& b, const double& T, const double& v)
    EXPORT_AS(calc_dp_dv_);
double calc_d2p_dv2(const double& a, const double& b, const double& T, const double& v)
    EXPORT_AS(calc_d2p_dv2_);

}  // namespace velquor
