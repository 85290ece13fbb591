/*
 * Finds bubble and dew temperatures by correcting T with a secant method until the incipient phase
 * w sums to 1. Wilson's ratios give the start, then substitution with the full mixing rule refines
 * it, and a march in pressure is the fallback when that fails. A separate route solves for the dew
 * temperature by root finding on the dew pressure, and passes its target and compositions through
 * a shared block.
 */
#include "velquor/equilibrium/boundary_temperature.hpp"

#include <cmath>

#include "velquor/equilibrium/boundary_pressure.hpp"
#include "velquor/equilibrium/estimates.hpp"
#include "velquor/equilibrium/substitution.hpp"
#include "velquor/numerics/roots.hpp"

namespace velquor {

// The root finder hands its function just T and ierr, so the target pressure and both compositions
// travel in this block.
constinit block::DewTarget block::dewpvars{};

namespace {

constexpr double first_secant_step = 0.1;  // K

// The march goes from P in steps of 0.7 Pa (PCMIX/P)^155. From 0.98 PCMIX to PCMIX that makes 880
// steps for each bar of PCMIX.
constexpr double march_step = 0.7;  // Pa
constexpr double march_exponent = 155;
// Reaching this limit is no error: the last substitution then starts at P from the point reached
// so far.
constexpr int max_march_steps = 250'000;

struct TemperatureBoundary : Boundary {
  Error no_start;
  double restart_pressure;  ///< P/PCMIX
};

constexpr TemperatureBoundary bubble{{Phase::liquid, Error::bubble_t_unsettled,
                                      Error::bubble_t_not_converged, Error::bubble_t_trivial},
                                     Error::bubble_t_no_start,
                                     0.98};
// From 0.8 PCMIX the step formula gives about 7e14 Pa, so the dew march computes that one point
// and then goes straight to P. At the bubble's 0.98 the first step is about 16 Pa.
constexpr TemperatureBoundary dew{
    {Phase::vapour, Error::dew_t_unsettled, Error::dew_t_not_converged, Error::dew_t_trivial},
    Error::dew_t_no_start,
    0.8};

/// The secant method on the temperature.
class Secant {
 public:
  /// The next step [K], from the residual at the temperature that the last step reached.
  double step(double F) {
    if (started_) {
      // If a step of -0.1 K lowers F from 0.02 to 0.015, the next step is 0.1 * 0.015 / (0.015 -
      // 0.02) = -0.3 K.
      step_ = -step_ * F / (F - previous_F_);
    } else {
      // One residual gives no slope yet, so this step has a fixed size. F = 0 also moves T, by
      // +0.1 K.
      step_ = F > 0 ? -first_secant_step : first_secant_step;
    }
    started_ = true;
    previous_F_ = F;
    return step_;
  }

 private:
  bool started_ = false;
  double step_ = 0, previous_F_ = 0;
};

void apply_wilson(const Boundary& boundary, double P, double T, const Composition& z,
                  Composition& w) {
  for (const Component i : components()) {
    const double K = wilson_ratio(i, P, T);
    w[i] = boundary.is_bubble() ? z[i] * K : z[i] / K;
  }
}

/// The mean of the components' boiling temperatures: arithmetic for a liquid, else harmonic.
Result mean_boiling_temperature(const Boundary& boundary, double P, const Composition& z) {
  double total = 0;
  for (const Component i : components()) {
    const auto [T, error] = estimate_boiling_temperature(i, P);
    if (failed(error)) return {0, error};
    total += boundary.is_bubble() ? z[i] * T : z[i] / T;
  }
  // For z = 0.5, 0.5 and boiling points of 200 and 300 K this is 250 K for a liquid and 240 K for
  // a vapour.
  return {boundary.is_bubble() ? total : 1 / total};
}

Error start(const TemperatureBoundary& boundary, double P, const Composition& z, Composition& w,
            double& T) {
  const Result mean = mean_boiling_temperature(boundary, P, z);
  if (failed(mean.error)) return mean.error;
  T = mean.value;
  Secant secant;
  for (int pass = 1;; ++pass) {
    apply_wilson(boundary, P, T, z, w);
    if (pass == max_substitutions) return boundary.no_start;
    const double F = std::abs(1 - sum(w));
    // T moves before the test, so an accepted start includes the last correction, while w still
    // belongs to the T before it.
    T += secant.step(F);
    if (F < sum_tolerance) return Error::none;
  }
}

/// The first step is a blind one: an iteration that ends on it leaves T off by that much.
enum class Ending { on_any_step, on_the_secant };

Error substitute(const Boundary& boundary, double P, const Composition& z, Composition& w,
                 double& T, Ending ending = Ending::on_the_secant) {
  Secant secant;
  for (int pass = 1;; ++pass) {
    // T changes on each pass, so the mixing rule has to be built anew.
    if (const Error error = settle(boundary, MixingRule(T), P, z, w); failed(error)) return error;
    if (pass == max_substitutions) return boundary.not_converged;
    const double F = 1 - sum(w);
    T += secant.step(F);
    // A start exactly on the boundary gives F = 0 and a step of +0.1 K. The next residual f then
    // gives -0.1 * f / (f - 0) = -0.1 K, which brings T back.
    if (std::abs(F) < sum_tolerance && (pass > 1 || ending == Ending::on_any_step)) {
      return judge_solution(boundary, z, w);
    }
  }
}

/// Follows the boundary from the restart pressure up to P, each point starting from the last.
Error march(const TemperatureBoundary& boundary, double P, const Composition& z, Composition& w,
            double& T) {
  double reached = boundary.restart_pressure * fluid.PCMIX;
  const Error started = start(boundary, reached, z, w, T);
  // A bubble march that has some way to go carries on with the values of the failed start.
  // Otherwise the failure ends it.
  if (failed(started) && !(boundary.is_bubble() && P > reached)) return started;
  // Bubble points on the way may end on the blind step, since they only serve as starts. The last
  // substitution, at P itself, may not.
  const Ending on_the_way = boundary.is_bubble() ? Ending::on_any_step : Ending::on_the_secant;
  for (int step = 0; step < max_march_steps && P > reached; ++step) {
    const Error error = substitute(boundary, reached, z, w, T, on_the_way);
    if (failed(error)) return error;
    reached += march_step * std::pow(fluid.PCMIX / reached, march_exponent);
  }
  return substitute(boundary, P, z, w, T);
}

Error solve_from_start(const TemperatureBoundary& boundary, double P, const Composition& z,
                       Composition& w, double& T) {
  const Error first_attempt = substitute(boundary, P, z, w, T);
  // At PCMIX itself there is no march, and the first failure stands.
  if (!failed(first_attempt) || P == fluid.PCMIX) return first_attempt;
  return march(boundary, P, z, w, T);
}

/// At the critical pressure the dew point is the critical point, where both phases are alike.
bool answer_at_critical_point(double P, const Composition& from, Composition& to, double& T) {
  if (P != fluid.PCMIX) return false;
  T = fluid.TCMIX;
  copy_components(from, to);
  return true;
}

}  // namespace

void calc_bubblet(const double& P, const Composition& x, Composition& y, double& T, Error& ierr) {
  if (ierr = given_error(P, x); failed(ierr)) return;
  ierr = start(bubble, P, x, y, T);
  if (!failed(ierr)) ierr = solve_from_start(bubble, P, x, y, T);
}

void init_bubblet(const double& P, const Composition& x, Composition& y, double& T, Error& ierr) {
  ierr = given_error(P, x);
  if (!failed(ierr)) ierr = start(bubble, P, x, y, T);
}

void coss_bubblet(const double& P, const Composition& x, Composition& y, double& T, Error& ierr) {
  ierr = start_error(P, x, y, T);
  if (!failed(ierr)) ierr = substitute(bubble, P, x, y, T, Ending::on_any_step);
}

void calc_dewt(const double& P, const Composition& y, Composition& x, double& T, Error& ierr) {
  if (const Error error = given_error(P, y); failed(error)) {
    ierr = error;
    return;
  }
  if (answer_at_critical_point(P, y, x, T)) return;
  // A failed start is not final for a dew point. T is then the last value tried, or the caller's
  // own if no mean was found, and Wilson's ratios at that T give a normalised liquid to go on
  // with.
  if (failed(start(dew, P, y, x, T))) {
    apply_wilson(dew, P, T, y, x);
    normalise(x);
  }
  ierr = solve_from_start(dew, P, y, x, T);
}

void init_dewt(const double& P, const Composition& y, Composition& x, double& T, Error& ierr) {
  ierr = given_error(P, y);
  if (!failed(ierr)) ierr = start(dew, P, y, x, T);
}

void coss_dewt(const double& P, const Composition& y, Composition& x, double& T, Error& ierr) {
  ierr = start_error(P, y, x, T);
  if (!failed(ierr)) ierr = substitute(dew, P, y, x, T);
}

void calc_dewt_brent(const double& P, const Composition& c1, const Composition&, Composition& c3,
                     double& T, Error& ierr) {
  if (answer_at_critical_point(P, c1, c3, T)) return;
  // The block must be filled before the search, because deltadewp reads its target and vapour from
  // there.
  block::dewpvars.PDEWTARGET = P;
  copy_components(c3, block::dewpvars.YDEW);
  copy_components(c1, block::dewpvars.XDEW);
  ierr = number_error(P);
  if (failed(ierr)) return;
  if (P > fluid.PCMIX) {
    ierr = Error::tsat_supercritical;
    return;
  }
  // The upper end is the critical point, where the dew pressure is PCMIX and the difference
  // therefore positive for the pressures that get this far.
  T = bracket2(deltadewp, fluid.TMIN_MIX, fluid.TCMIX, 0, ierr);
}

double deltadewp(const double& T, Error& ierr) {
  // This also sets ierr to a success, which matters at TCMIX, where calc_dewp returns without
  // writing it.
  if (ierr = number_error(block::dewpvars.PDEWTARGET); failed(ierr)) return 0;
  double P = 0;
  calc_dewp(T, block::dewpvars.YDEW, block::dewpvars.XDEW, P, ierr);
  // The 0 returned on failure looks like a root, so ierr has to be checked before the value is
  // used.
  return failed(ierr) ? 0 : P - block::dewpvars.PDEWTARGET;
}

}  // namespace velquor
