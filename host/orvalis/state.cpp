#include "state.hpp"

#include <cmath>

#include "support/abi.hpp"

namespace orvalis {
namespace {

constexpr double square(double x) { return x * x; }

/// One phase as it moves along the saturation line P(T). A prime is d/dT along the line.
class SaturatedPhase {
 public:
  SaturatedPhase(const State& phase, double slope)
      : p_(phase), v_prime_((slope - phase.P_T) / phase.P_v) {}

  /// v' = (P' - P_T) / P_v
  double v_prime() const { return v_prime_; }

  /// The two-phase cv at this end of the tie line: cv - T P_v v'^2.
  double cv() const { return p_.cv - p_.T * p_.P_v * square(v_prime_); }

  /// Its derivative, with P_v v'' = P'' - P_TT - 2 P_Tv v' - P_vv v'^2 and cv_v = T P_TT.
  double cv_prime(double curvature) const {
    const double v1 = v_prime_;
    const double P_v_v2 = curvature - p_.P_TT - 2 * p_.P_Tv * v1 - p_.P_vv * square(v1);
    const double P_v_prime = p_.P_Tv + p_.P_vv * v1;
    return p_.cv_T + p_.T * p_.P_TT * v1 - (p_.P_v + p_.T * P_v_prime) * square(v1) -
           2 * p_.T * v1 * P_v_v2;
  }

 private:
  State p_;
  double v_prime_;
};

/// (d2P/dv2) at constant s = P_vv + 3 T_v P_Tv + T_v^2 (3 P_TT + P_T / T - P_T cv_T / cv),
/// where T_v = -T P_T / cv is the slope of the isentrope.
double isentrope_curvature(const State& x) {
  const double T_v = -x.T * x.P_T / x.cv;
  return x.P_vv + 3 * T_v * x.P_Tv +
         square(T_v) * (3 * x.P_TT + x.P_T / x.T - x.P_T * x.cv_T / x.cv);
}

}  // namespace

State mixture(const State& liquid, const State& vapour, double q) {
  const auto lever = [q](double of_liquid, double of_vapour) {
    return (1 - q) * of_liquid + q * of_vapour;
  };
  const double T = liquid.T, v = lever(liquid.v, vapour.v), gap = vapour.v - liquid.v;

  // Clapeyron: P' = (s_v - s_l) / (v_v - v_l). Along a tie line, cv_v = T P''.
  const double slope = (vapour.s - liquid.s) / gap;
  const SaturatedPhase l(liquid, slope), g(vapour, slope);
  const double curvature = (g.cv() - l.cv()) / (T * gap);
  const double q_T = -lever(l.v_prime(), g.v_prime()) / gap;

  return {.T = T,
          .P = vapour.P,
          .v = v,
          .u = lever(liquid.u, vapour.u),
          .h = lever(liquid.h, vapour.h),
          .s = lever(liquid.s, vapour.s),
          .q = q,
          .cv = lever(l.cv(), g.cv()),
          .P_T = slope,
          .P_v = 0,
          .P_TT = curvature,
          .P_vv = 0,
          .P_Tv = 0,
          .cv_T = lever(l.cv_prime(curvature), g.cv_prime(curvature)) + (g.cv() - l.cv()) * q_T,
          .kappa = lever(liquid.v * liquid.kappa, vapour.v * vapour.kappa) / v,
          .two_phase = true};
}

Derived derive(const State& x) {
  const double v2 = square(x.v);
  const double c2 = v2 * (x.T * square(x.P_T) / x.cv - x.P_v);
  const double beta = x.P_T / x.cv;
  const double zeta = (x.P - x.T * x.P_T) / x.cv;
  return {.cp = x.two_phase ? support::undefined : x.cv - x.T * square(x.P_T) / x.P_v,
          .c = std::sqrt(c2),
          .alpha = -v2 * (x.P_v + x.P_T * zeta),
          .beta = beta,
          .chi = -x.P * v2 / x.T,
          .phi = 1 / x.T,
          .ksi = -beta / c2,
          .psi = (1 + x.v * beta) / c2,
          .zeta = zeta,
          .theta = x.kappa * x.P_T,
          .gamma = x.v * v2 * isentrope_curvature(x) / (2 * c2)};
}

}  // namespace orvalis
