// A root between two ends by Brent's method, for residuals that can fail.
#pragma once

#include <cmath>

#include "support/brent.hpp"
#include "velquor/error.hpp"

namespace velquor {

/// When the residual at an end is so small that the end is returned at once.
enum class EndTest { within_tolerance, below_tolerance, never };

/// A root of residual(x, ierr) between x1 and x2, given in either order. On success ierr stays as
/// the last residual left it. The result is 0 after `not_bracketed` or a failure of the residual,
/// and the last estimate after `not_converged`. A residual with prepare_ends(x1, x2) hears of both
/// ends before it is asked at x1 and then, unless that ends the search, at x2.
template <class Residual>
double brent(Residual residual, double x1, double x2, double tolerance, EndTest end_test,
             Error& ierr) {
  if constexpr (requires { residual.prepare_ends(x1, x2); }) residual.prepare_ends(x1, x2);
  using support::BrentBracket;
  const auto is_root = [&](double f) {
    return (end_test == EndTest::within_tolerance && std::abs(f) <= tolerance) ||
           (end_test == EndTest::below_tolerance && std::abs(f) < tolerance);
  };
  BrentBracket::Point ends[] = {{x1, 0}, {x2, 0}};
  for (BrentBracket::Point& end : ends) {
    end.f = residual(end.x, ierr);
    if (failed(ierr)) return 0;
    if (is_root(end.f)) return end.x;
  }
  if (BrentBracket::same_sign(ends[0], ends[1])) {
    ierr = Error::not_bracketed;
    return 0;
  }

  BrentBracket bracket(ends[0], ends[1], tolerance);
  for (int step = 0; step < BrentBracket::max_steps; ++step) {
    bracket.arrange();
    if (bracket.is_closed()) return bracket.estimate();
    const double x = bracket.propose();
    bracket.accept({x, residual(x, ierr)});
    if (failed(ierr)) return 0;
  }
  ierr = Error::not_converged;
  return bracket.estimate();
}

}  // namespace velquor
