/*
 * Finds bubble and dew pressures by successive substitution, with one set of routines for both
 * boundaries. The given phase z stays fixed while the incipient phase w and P are corrected in
 * turn until w sums to 1. If the first attempt fails, the solver follows the boundary upwards from
 * a lower temperature and uses the last point as a new start. Both w and P serve as input and
 * output throughout, so each stage begins from what the previous one left.
 */
#include "velquor/equilibrium/boundary_pressure.hpp"

#include <cmath>

#include "velquor/equilibrium/estimates.hpp"
#include "velquor/equilibrium/substitution.hpp"

namespace velquor {
namespace {

constexpr double restart_temperature = 0.96;  // T/TCMIX

struct PressureBoundary : Boundary {
  double march_rate;  ///< about the share of the way to TCMIX that one step of the march covers
};

constexpr PressureBoundary bubble{{Phase::liquid, Error::bubble_p_unsettled,
                                   Error::bubble_p_not_converged, Error::bubble_p_trivial},
                                  0.2};
constexpr PressureBoundary dew{
    {Phase::vapour, Error::dew_p_unsettled, Error::dew_p_not_converged, Error::dew_p_trivial}, 0.1};

/// Raoult's law: y_i P = x_i Psat_i.
Error start(const Boundary& boundary, double T, const Composition& z, Composition& w, double& P) {
  for (const Component i : components()) {
    const auto [Psat, error] = estimate_vapour_pressure(i, T);
    if (failed(error)) return error;
    w[i] = boundary.is_bubble() ? z[i] * Psat : z[i] / Psat;
  }
  // For z = 0.5, 0.5 and vapour pressures of 2 and 4 bar, a bubble point gets P = 3 bar and w =
  // 1/3, 2/3, and a dew point P = 2.67 bar and w = 2/3, 1/3.
  P = boundary.is_bubble() ? sum(w) : 1 / sum(w);
  normalise(w);
  return Error::none;
}

Error substitute(const Boundary& boundary, double T, const Composition& z, Composition& w,
                 double& P) {
  // T is fixed here, so one mixing rule serves all passes.
  const MixingRule rule(T);
  for (int pass = 1;; ++pass) {
    if (const Error error = settle(boundary, rule, P, z, w); failed(error)) return error;
    if (pass == max_substitutions) return boundary.not_converged;
    const double S = sum(w);
    // A sum above 1 means that P is too low for a bubble point and too high for a dew point. With
    // S = 1.02, 10 bar becomes 10.2 or 9.8 bar.
    P = boundary.is_bubble() ? P * S : P / S;
    if (std::abs(1 - S) < sum_tolerance) return judge_solution(boundary, z, w);
  }
}

/// Follows the boundary up towards T, each point starting from the last. The steps shrink as they
/// near TCMIX, and the march ends when they no longer tell.
void march(const PressureBoundary& boundary, double T, const Composition& z, Composition& w,
           double& P) {
  double reached = restart_temperature * fluid.TCMIX;
  start(boundary, reached, z, w, P);
  while (reached < T) {
    // The error is ignored: a point that fails still hands its values on, and only the final
    // substitution at T decides the outcome.
    substitute(boundary, reached, z, w, P);
    // The logarithm is negative below TCMIX, so the step is positive. From 0.96 TCMIX the bubble
    // march goes to about 0.968 and the dew march to about 0.964.
    const double next =
        reached - boundary.march_rate * fluid.TCMIX * std::log(reached / fluid.TCMIX);
    // For T above TCMIX this is the way out, because the steps fade before TCMIX is passed.
    if (!(next > reached)) return;
    reached = next;
  }
}

/// A start that fails leaves the substitution to begin from the caller's values.
Error solve(const PressureBoundary& boundary, double T, const Composition& z, Composition& w,
            double& P) {
  start(boundary, T, z, w, P);
  const Error first_attempt = substitute(boundary, T, z, w, P);
  if (!failed(first_attempt) || T == fluid.TCMIX) return first_attempt;
  march(boundary, T, z, w, P);
  return substitute(boundary, T, z, w, P);
}

}  // namespace

void calc_bubblep(const double& T, const Composition& x, Composition& y, double& P, Error& ierr) {
  ierr = given_error(T, x);
  if (!failed(ierr)) ierr = solve(bubble, T, x, y, P);
}

void init_bubblep(const double& T, const Composition& x, Composition& y, double& P, Error& ierr) {
  ierr = given_error(T, x);
  if (!failed(ierr)) ierr = start(bubble, T, x, y, P);
}

void coss_bubblep(const double& T, const Composition& x, Composition& y, double& P, Error& ierr) {
  ierr = start_error(T, x, y, P);
  if (!failed(ierr)) ierr = substitute(bubble, T, x, y, P);
}

void calc_dewp(const double& T, const Composition& y, Composition& x, double& P, Error& ierr) {
  // The check uses a local variable because ierr must stay untouched if T turns out to be TCMIX.
  if (const Error error = given_error(T, y); failed(error)) {
    ierr = error;
    return;
  }
  if (T == fluid.TCMIX) {
    P = fluid.PCMIX;
    copy_components(y, x);
    return;
  }
  ierr = solve(dew, T, y, x, P);
}

void init_dewp(const double& T, const Composition& y, Composition& x, double& P, Error& ierr) {
  ierr = given_error(T, y);
  if (!failed(ierr)) ierr = start(dew, T, y, x, P);
}

void coss_dewp(const double& T, const Composition& y, Composition& x, double& P, Error& ierr) {
  ierr = start_error(T, y, x, P);
  if (!failed(ierr)) ierr = substitute(dew, T, y, x, P);
}

}  // namespace velquor
