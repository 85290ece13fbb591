/*
 * Puts callable functions over the search templates, fixing the end test and the code for too few
 * intervals.
 */
#include "velquor/numerics/roots.hpp"

#include "velquor/numerics/brent.hpp"

namespace velquor {

double bracket2(PlainResidual* f, const double& x1, const double& x2, const double& tol,
                Error& ierr) {
  return brent(f, x1, x2, tol, EndTest::below_tolerance, ierr);
}

double newtonroot(ValueAndSlope* fdf, const double& x0, const double& tol, Error& ierr) {
  return newton(fdf, x0, tol, ierr);
}

void findintervals(PlainResidual* f, const double& a, const double& b, const std::int32_t& n,
                   double* lo, double* hi, const std::int32_t& nroot, Error& ierr) {
  if (!find_sign_changes([&](double x) { return f(x, ierr); }, a, b, n, lo, hi, nroot)) {
    // Replaces any code f has left. With enough intervals, ierr stays as f's calls left it.
    ierr = Error::too_few_sign_changes;
  }
}

}  // namespace velquor
