/*
 * Turns the run-time basis into the compile-time order m of the `horner` templates; whatever is
 * neither bilinear nor biquadratic is evaluated with m = 4.
 */
#include "gridova/cell/polynomial.hpp"

#include "gridova/cell/horner.hpp"

namespace gridova {

double value_at(Polynomial polynomial, Point point) {
  if (polynomial.basis == Basis::bilinear) return horner::value<2>(polynomial.a, point);
  if (polynomial.basis == Basis::biquadratic) return horner::value<3>(polynomial.a, point);
  return horner::value<4>(polynomial.a, point);
}

Derivatives derivatives_at(Polynomial polynomial, Point point) {
  if (polynomial.basis == Basis::bilinear) {
    // With m = 2 the terms f_xx, f_yy and f_xxx come out as 0.
    return horner::derivatives<all_terms, 2>(polynomial.a, point);
  }
  if (polynomial.basis == Basis::biquadratic) {
    return horner::derivatives<all_terms, 3>(polynomial.a, point);
  }
  return horner::derivatives<all_terms, 4>(polynomial.a, point);
}

}  // namespace gridova
