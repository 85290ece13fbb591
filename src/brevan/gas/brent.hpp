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
  /// Undefined with `no_state` if the interval brackets no root or a residual is not a number; 0
  /// with `no_convergence`.
  Result result;
  /// The same value or, without a root, the point that came closest to one.
  double nearest = result.value;
};

inline constexpr Result no_root = {undefined, Failure::no_state};

/// The tolerance holds for the residual at the two ends and for the width of the last interval.
/// A search that iterates leaves its last two points in the interval. It ends where a residual is
/// not a finite number, which no bracket can hold.
template <class Residual>
Root brent(Residual residual, Interval& interval, double tolerance) {
  using support::BrentBracket;
  const BrentBracket::Point a{interval.a, residual(interval.a)};
  if (std::abs(a.f) < tolerance) return {{a.x}};
  const BrentBracket::Point b{interval.b, residual(interval.b)};
  if (std::abs(b.f) < tolerance) return {{b.x}};
  if (!std::isfinite(a.f)) return {no_root, b.x};
  if (!std::isfinite(b.f)) return {no_root, a.x};
  if (BrentBracket::same_sign(a, b)) return {no_root, std::abs(a.f) <= std::abs(b.f) ? a.x : b.x};

  BrentBracket bracket(a, b, tolerance);
  const auto end_with = [&](Result result, double nearest) {
    interval = {bracket.previous_estimate(), bracket.estimate()};
    return Root{result, nearest};
  };
  for (int step = 0; step < BrentBracket::max_steps; ++step) {
    bracket.arrange();
    if (bracket.is_closed()) return end_with({bracket.estimate()}, bracket.estimate());
    const double x = bracket.propose();
    const double f = residual(x);
    if (!std::isfinite(f)) return end_with(no_root, bracket.estimate());
    bracket.accept({x, f});
  }
  return end_with({0, Failure::no_convergence}, 0);
}

}  // namespace brevan::gas
