/*
 * Evaluates the pressure derivatives, some from written-out formulas and some through series. A
 * component's b is constant, so over T only the derivatives of a matter, while a mixture adds
 * those of b. The derivatives over v hold T, a and b fixed and read no block.
 */
#include "velquor/eos/pressure_derivatives.hpp"

#include "velquor/eos/caloric.hpp"
#include "velquor/eos/cubic.hpp"

namespace velquor {
namespace {

/// P over T at constant v, from a and b over T.
Series pressure_over_t(double T, double v, const Series& a, const Series& b) {
  // These are w and its first and second derivatives over b, which the chain rule turns into
  // derivatives over T. For v = 3b they are 14 b^2, 4b and -2.
  const Series w = chain({attraction_denominator(v, b.value), 2 * (v - b.value), -2}, b);
  return R * variable(T) * reciprocal(Series{v} - b) - a * reciprocal(w);
}

/// P over v at constant T.
Series pressure_over_v(double T, double v, double a, double b) {
  const Series w{attraction_denominator(v, b), 2 * (v + b), 2};
  return R * T * reciprocal(variable(v - b)) - a * reciprocal(w);
}

}  // namespace

double calc_dp_dt(const double& b, const double& v) {
  return R / (v - b) - block::hsu.dadt / attraction_denominator(v, b);
}

double calc_d2p_dt2(const double& b, const double& v) {
  return -block::cv.d2adt2 / attraction_denominator(v, b);
}

double calc_d2p_dvdt(const double& b, const double& v) {
  return -R / square(v - b) + 2 * block::hsu.dadt * (v + b) / square(attraction_denominator(v, b));
}

double calc_dp_dtmix(const double& a, const double& b, const double& T, const double& v) {
  return pressure_over_t(T, v, {a, block::hsumix.dadt}, {b, block::hsumix.dbdt}).d1;
}

double calc_d2p_dt2mix(const double& a, const double& b, const double& T, const double& v) {
  return pressure_over_t(T, v, {a, block::hsumix.dadt, block::cvmix.d2adt2},
                         {b, block::hsumix.dbdt, block::cvmix.d2bdt2})
      .d2;
}

double calc_d2p_dvdtmix(const double& a, const double& b, const double& T, const double& v) {
  // The names bind by position, so the order of the members in this block matters here.
  const auto [da, db] = block::hsumix;
  const double w = attraction_denominator(v, b);
  const double repulsion = -R / square(v - b) - 2 * R * T * db / cube(v - b);
  // Both terms with a * db arise because w changes with T through b. With db = 0 the whole result
  // reduces to the component formula.
  return repulsion + 2 * (da * (v + b) + a * db) / square(w) -
         8 * a * (v - b) * (v + b) * db / cube(w);
}

double calc_dp_dv(const double& a, const double& b, const double& T, const double& v) {
  return pressure_over_v(T, v, a, b).d1;
}

double calc_d2p_dv2(const double& a, const double& b, const double& T, const double& v) {
  return pressure_over_v(T, v, a, b).d2;
}

}  // namespace velquor
