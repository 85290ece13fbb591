// The temperature derivatives of a mixture's a and b, with the excess Gibbs energy held constant.
//
// They build on each other through shared blocks. At one temperature and composition call
// `calc_abmix`, then the first, the second and the third derivative, in this order.
#pragma once

#include "velquor/fluid/fluid.hpp"

namespace velquor {

namespace block {

struct MixtureSlope {
  double DD1, DQ1;   ///< dD/dT, dQ/dT
  PerComponent DA1;  ///< da_i/dT
};
extern MixtureSlope dabmix_dt EXPORT_AS(dabmix_dt_);

struct MixtureCurvature {
  /// The terms of (N/y)'' for a numerator N and y = 1 - D.
  struct Terms {
    double over_y3;  ///< 2 N D'^2
    double over_y;   ///< N''
    double over_y2;  ///< 2 N' D' + N D''
  };
  Terms of_a;  ///< N = T Q D
  Terms of_b;  ///< N = Q
  double y;
  double DD2, DQ2;   ///< d2D/dT2, d2Q/dT2
  PerComponent DA2;  ///< d2a_i/dT2
};
extern MixtureCurvature d2abmix_dt2 EXPORT_AS(d2abmix_dt2_);

}  // namespace block

/// A, B, Q, D and GERT are those of the block `abmix`; am and bm are not read.
void calc_dabmix_dt(const double& T, const Composition& x, const double& am, const double& bm,
                    const PerComponent& A, const PerComponent& B, const double& Q, const double& D,
                    const double& GERT, double& damdt, double& dbmdt) EXPORT_AS(calc_dabmix_dt_);

void calc_d2abmix_dt2(const double& T, const Composition& x, double& d2am, double& d2bm)
    EXPORT_AS(calc_d2abmix_dt2_);

void calc_d3abmix_dt3(const double& T, const Composition& x, double& d3am, double& d3bm)
    EXPORT_AS(calc_d3abmix_dt3_);

}  // namespace velquor
