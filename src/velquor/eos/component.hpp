// The Peng-Robinson parameters of one component, with the Stryjek-Vera temperature function:
//
//   a = AC [1 + kappa (1 - sqrt Tr)]^2   [Pa m6/mol2],   b = const   [m3/mol],   Tr = T/TC
//
// The derivatives of a build on each other through shared blocks. At one temperature call
// `calc_ab`, then the first, the second and the third derivative, in this order.
#pragma once

#include "velquor/fluid/fluid.hpp"

namespace velquor {

/// a [Pa m6/mol2] and b [m3/mol] of a component or a mixture at one temperature.
struct Parameters {
  double a = 0, b = 0;
};

namespace block {

/// What the last `calc_ab` of each component found.
struct Attraction {
  PerComponent TR, KAPPA;
  PerComponent AC;  ///< a at the critical point
};
extern Attraction a EXPORT_AS(a_);

struct AttractionSlope {
  PerComponent G1;      ///< 1 - sqrt Tr
  PerComponent STC;     ///< TC sqrt Tr [K]
  PerComponent DKAPPA;  ///< [1/K]
};
extern AttractionSlope da_dt EXPORT_AS(da_dt_);

struct AttractionCurvature {
  PerComponent D2KAPPA;  ///< [1/K2]
};
extern AttractionCurvature d2a_dt2 EXPORT_AS(d2a_dt2_);

}  // namespace block

/// kappa at T [K], and its derivatives with respect to T. From TC upwards kappa is constant.
double k_sv(const Component& i, const double& T) EXPORT_AS(k_sv_module_mp_k_sv_);
double dk_sv(const Component& i, const double& T) EXPORT_AS(k_sv_module_mp_dk_sv_);
double d2k_sv(const Component& i, const double& T) EXPORT_AS(k_sv_module_mp_d2k_sv_);
double d3k_sv(const Component& i, const double& T) EXPORT_AS(k_sv_module_mp_d3k_sv_);

void calc_ab(const Component& i, const double& T, double& a, double& b) EXPORT_AS(calc_ab_);

inline Parameters component_parameters(Component i, double T) {
  Parameters parameters;
  calc_ab(i, T, parameters.a, parameters.b);
  return parameters;
}

/// The derivatives of a at the temperature of the last `calc_ab`; the argument T is not read.
void calc_da_dt(const Component& i, const double& T, double& dadt) EXPORT_AS(calc_da_dt_);
void calc_d2a_dt2(const Component& i, double& d2adt2) EXPORT_AS(calc_d2a_dt2_);
void calc_d3a_dt3(const Component& i, double& d3adt3) EXPORT_AS(calc_d3a_dt3_);

}  // namespace velquor
