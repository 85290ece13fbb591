// h, s, u and cv of one phase: the ideal gas plus the departure that the equation of state gives.
// SI molar units.
//
// At one state the calls come in this order: `calc_ab`, `calc_hsu`, `vlqx_calc_cv`,
// `vlqx_calc_dcv_dt`; or their twins for a mixture. Each reads the blocks of those before it.
#pragma once

#include "velquor/error.hpp"
#include "velquor/fluid/fluid.hpp"

namespace velquor {

/// What the departure logarithm is made of.
struct Departure {
  double RT;
  double Z;      ///< Pv/RT
  double B;      ///< Pb/RT
  double ratio;  ///< (Z + (1 + sqrt 2) B)/(Z + (1 - sqrt 2) B)
};

namespace block {

struct Hsu {
  double dadt;
};
extern Hsu hsu EXPORT_AS(hsu_);

struct HsuMix {
  double dadt, dbdt;
};
extern HsuMix hsumix EXPORT_AS(hsumix_);

struct Cv {
  double d2adt2;
  Departure departure;
};
extern Cv cv EXPORT_AS(cv_);

struct CvMix {
  double d2adt2, d2bdt2;
  Departure departure;
};
extern CvMix cvmix EXPORT_AS(cvmix_);

}  // namespace block

/// These two write ierr only on failure, and then nothing else.
void calc_hsu(const Component& i, const double& T, const double& P, const double& v,
              const double& a, const double& b, double& h, double& s, double& u, Error& ierr)
    EXPORT_AS(calc_hsu_);
void calc_hsumix(const double& T, const double& P, const double& v, const double& am,
                 const double& bm, const Composition& x, double& h, double& s, double& u,
                 Error& ierr) EXPORT_AS(calc_hsumix_);

/// `calc_hsumix` of a composition that the library has made, without the test of its fractions: a
/// phase of a flash need not sum to 1 exactly.
void mixture_hsu(double T, double P, double v, double am, double bm, const Composition& x,
                 double& h, double& s, double& u, Error& ierr);

/// cv, and its temperature derivative at constant v. They cannot fail, and clear ierr.
double vlqx_calc_cv(const Component& i, const double& P, const double& T, const double& v,
                    const double& b, Error& ierr) EXPORT_AS(vlqx_calc_cv_);
double vlqx_calc_cvmix(const double& T, const double& P, const double& v, const double& am,
                       const double& bm, const Composition& x, Error& ierr)
    EXPORT_AS(vlqx_calc_cvmix_);
double vlqx_calc_dcv_dt(const Component& i, const double& T, const double& v, const double& b,
                        Error& ierr) EXPORT_AS(vlqx_calc_dcv_dt_);
double vlqx_calc_dcvmix_dt(const double& T, const double& v, const double& am, const double& bm,
                           const Composition& x, Error& ierr, const double& P)
    EXPORT_AS(vlqx_calc_dcvmix_dt_);

double calc_cp(const double& T, const double& cv, const double& dPdT, const double& dPdv)
    EXPORT_AS(calc_cp_);

}  // namespace velquor
