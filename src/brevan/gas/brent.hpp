// The van Wijngaarden-Dekker-Brent root finder.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include "brevan/gas/constants.hpp"
#include "brevan/gas/failure.hpp"

namespace brevan::gas {

inline constexpr int max_brent_iterations = 100;

struct Interval {
  double a;
  double b;
};

struct Root {
  /// Undefined with `no_state` if the interval brackets no root; 0 with `no_convergence`.
  Result result;
  /// The same value or, without a bracket, the end of the interval that comes closer to a root.
  double nearest = result.value;
};

namespace brent_detail {

struct Point {
  double x;
  double f;
};

constexpr bool same_sign(double a, double b) { return (a > 0 && b > 0) || (a < 0 && b < 0); }

struct Steps {
  double last = 0;
  double before = 0;
};

/// Interpolates through a, b and c (linearly if a is c) where that stays inside the bracket and
/// shrinks fast enough; otherwise bisects.
inline Steps next_step(Point a, Point b, Point c, Steps steps, double resolution) {
  const double half = 0.5 * (c.x - b.x);
  const Steps bisection{half, half};
  if (!(std::abs(steps.before) >= resolution && std::abs(a.f) > std::abs(b.f))) return bisection;

  const double s = b.f / a.f;
  double p = 2 * half * s;
  double q = 1 - s;
  if (a.x != c.x) {
    const double t = a.f / c.f;
    const double r = b.f / c.f;
    p = s * (2 * half * t * (t - r) - (b.x - a.x) * (r - 1));
    q = (t - 1) * (r - 1) * (s - 1);
  }
  if (p > 0) q = -q;
  p = std::abs(p);
  const double limit =
      std::min(3 * half * q - std::abs(resolution * q), std::abs(steps.before * q));
  return 2 * p < limit ? Steps{p / q, steps.last} : bisection;
}

/// b is the best point so far, a the one before it, and the root lies between b and c.
template <class Residual>
Result narrow(Residual& residual, Point& a, Point& b, double tolerance) {
  constexpr double rounding = 2 * std::numeric_limits<double>::epsilon();
  Point c = b;
  Steps steps;
  for (int i = 0; i < max_brent_iterations; ++i) {
    if (same_sign(b.f, c.f)) {
      c = a;
      steps = {b.x - a.x, b.x - a.x};
    }
    if (std::abs(c.f) < std::abs(b.f)) {
      a = b;
      b = c;
      c = a;
    }
    const double resolution = 0.5 * tolerance + rounding * std::abs(b.x);
    const double half = 0.5 * (c.x - b.x);
    if (std::abs(half) <= resolution || b.f == 0) return {b.x};

    steps = next_step(a, b, c, steps, resolution);
    a = b;
    b.x += std::abs(steps.last) > resolution ? steps.last : (half >= 0 ? resolution : -resolution);
    b.f = residual(b.x);
  }
  return {0, Failure::no_convergence};
}

}  // namespace brent_detail

/// The tolerance holds for the residual at the two ends and for the width of the last interval.
/// A search that iterates leaves its last two points in the interval.
template <class Residual>
Root brent(Residual residual, Interval& interval, double tolerance) {
  using namespace brent_detail;
  Point a{interval.a, residual(interval.a)};
  if (std::abs(a.f) < tolerance) return {{a.x}};
  Point b{interval.b, residual(interval.b)};
  if (std::abs(b.f) < tolerance) return {{b.x}};
  if (same_sign(a.f, b.f)) {
    return {{undefined, Failure::no_state}, std::abs(a.f) <= std::abs(b.f) ? a.x : b.x};
  }
  const Result result = narrow(residual, a, b, tolerance);
  interval = {a.x, b.x};
  return {result};
}

}  // namespace brevan::gas
