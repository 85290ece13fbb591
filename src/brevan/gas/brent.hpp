// A root in an interval by Brent's method, with the gas model's failures.
#pragma once

#include <cmath>

#include "brevan/gas/constants.hpp"
#include "brevan/gas/failure.hpp"
#include "support/brent.hpp"

namespace brevan::gas {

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

/// The tolerance holds for the residual at the two ends and for the width of the last interval.
/// A search that iterates leaves its last two points in the interval.
template <class Residual>
Root brent(Residual residual, Interval& interval, double tolerance) {
  using support::BrentBracket;
  const BrentBracket::Point a{interval.a, residual(interval.a)};
  if (std::abs(a.f) < tolerance) return {{a.x}};
  const BrentBracket::Point b{interval.b, residual(interval.b)};
  if (std::abs(b.f) < tolerance) return {{b.x}};
  if (BrentBracket::same_sign(a, b)) {
    return {{undefined, Failure::no_state}, std::abs(a.f) <= std::abs(b.f) ? a.x : b.x};
  }

  BrentBracket bracket(a, b, tolerance);
  const auto end_with = [&](Result result) {
    interval = {bracket.previous_estimate(), bracket.estimate()};
    return Root{result};
  };
  for (int step = 0; step < BrentBracket::max_steps; ++step) {
    bracket.arrange();
    if (bracket.is_closed()) return end_with({bracket.estimate()});
    const double x = bracket.propose();
    bracket.accept({x, residual(x)});
  }
  return end_with({0, Failure::no_convergence});
}

}  // namespace brevan::gas
