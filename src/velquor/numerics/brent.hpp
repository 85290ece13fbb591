// A root between two ends by Brent's method, for residuals that can fail.
#pragma once

#include <cmath>

#include "support/brent.hpp"
#include "velquor/error.hpp"

namespace velquor {

/// When the residual at an end is so small that the end is returned at once.
enum class EndTest { within_tolerance, below_tolerance, never };

/// A root of residual(x, ierr) between x1 and x2, given in either order. On success ierr stays as
/// the last residual left it. The result is 0 after `not_bracketed`, after a failure of the
/// residual and after a residual that is not finite (`not_converged`); it is the last estimate
/// after a search that took too many steps (`not_converged`). A residual with prepare_ends(x1, x2)
/// hears of both ends before it is asked at x1 and then, unless that ends the search, at x2. The
/// residual is the caller's own, not a copy, so that it can tell what it saw.
template <class Residual>
double brent(Residual&& residual, double x1, double x2, double tolerance, EndTest end_test,
             Error& ierr) {
  if constexpr (requires { residual.prepare_ends(x1, x2); }) residual.prepare_ends(x1, x2);
  using support::BrentBracket;
  const auto is_root = [&](double f) {
    return (end_test == EndTest::within_tolerance && std::abs(f) <= tolerance) ||
           (end_test == EndTest::below_tolerance && std::abs(f) < tolerance);
  };
  // A residual that is not a number says nothing of where the root lies.
  const auto no_number = [&](double f) {
    if (std::isfinite(f)) return false;
    ierr = Error::not_converged;
    return true;
  };
  BrentBracket::Point ends[] = {{x1, 0}, {x2, 0}};
  for (BrentBracket::Point& end : ends) {
    end.f = residual(end.x, ierr);
    if (failed(ierr) || no_number(end.f)) return 0;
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
    const double f = residual(x, ierr);
    if (failed(ierr) || no_number(f)) return 0;
    bracket.accept({x, f});
  }
  ierr = Error::not_converged;
  return bracket.estimate();
}

}  // namespace velquor
