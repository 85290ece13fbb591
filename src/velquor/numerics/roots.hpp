// Root finders for equations in one variable. They know nothing of the physics.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "support/abi.hpp"
#include "velquor/error.hpp"

namespace velquor {

inline constexpr int newton_max_steps = 50;

using PlainResidual = double(const double& x, Error& ierr);
using ValueAndSlope = void(const double& x, double& f, double& dfdx);

/// Newton's method on evaluate(x, f, dfdx), until a step is smaller than the tolerance. A negative
/// iterate is returned at once, as a success.
template <class Evaluate>
double newton(Evaluate evaluate, double x, double tolerance, Error& ierr) {
  ierr = Error::none;
  for (int step = 0; step < newton_max_steps; ++step) {
    double f, dfdx;
    evaluate(x, f, dfdx);
    const double dx = f / dfdx;
    x -= dx;
    if (x < 0 || std::abs(dx) < tolerance) return x;
  }
  ierr = Error::newton_not_converged;
  return x;
}

/// `newton` from several starts, each with its own tolerance and code, and each ending on the same
/// iterate as it would alone. The iterations go in step, so that the processor can work on all of
/// them at once: each one mostly waits for its own divisions. One that has ended keeps its iterate
/// while the others go on. evaluate(k, x, f, dfdx) is the function of the k-th.
template <std::size_t N, class Evaluate>
void newton_in_step(Evaluate evaluate, std::array<double, N>& x,
                    const std::array<double, N>& tolerance, std::array<Error, N>& ierr) {
  std::array<bool, N> ended{};
  for (int step = 0; step < newton_max_steps; ++step) {
    bool all_ended = true;
    for (std::size_t k = 0; k < N; ++k) {
      double f, dfdx;
      evaluate(k, x[k], f, dfdx);
      const double dx = f / dfdx;
      const double next = x[k] - dx;
      const bool ends = next < 0 || std::abs(dx) < tolerance[k];
      x[k] = ended[k] ? x[k] : next;
      ended[k] = ended[k] || ends;
      all_ended = all_ended && ended[k];
    }
    if (all_ended) break;
  }
  for (std::size_t k = 0; k < N; ++k) {
    ierr[k] = ended[k] ? Error::none : Error::newton_not_converged;
  }
}

/// Walks from a to b in equal steps and notes the first `wanted` steps over which f(x) changes its
/// sign or touches zero. False if there are fewer.
template <class Function>
bool find_sign_changes(Function f, double a, double b, int steps, double* lo, double* hi,
                       int wanted) {
  const double h = (b - a) / steps;
  double x = a;
  double before = f(x);
  int found = 0;
  for (int step = 0; step < steps && found < wanted; ++step) {
    x += h;
    const double after = f(x);
    if (before * after <= 0) {
      lo[found] = x - h;
      hi[found] = x;
      ++found;
    }
    before = after;
  }
  return found >= wanted;
}

/// `brent`; an end is returned at once if its residual is below the tolerance.
double bracket2(PlainResidual* f, const double& x1, const double& x2, const double& tol,
                Error& ierr) EXPORT_AS(bracket2_);

/// `newton`.
double newtonroot(ValueAndSlope* fdf, const double& x0, const double& tol, Error& ierr)
    EXPORT_AS(newtonroot_);

/// `find_sign_changes`. The codes of f do not stop the scan.
void findintervals(PlainResidual* f, const double& a, const double& b, const std::int32_t& n,
                   double* lo, double* hi, const std::int32_t& nroot, Error& ierr)
    EXPORT_AS(findintervals_);

}  // namespace velquor
