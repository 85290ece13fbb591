// Nested products: first in y, which gives a polynomial in x for f and for each derivative by y.
#include "gridova/cell/polynomial.hpp"

namespace gridova {
namespace {

/// The n-th derivative at x of the sum of c[i * stride] x^i over i < m.
template <int n, int m, int stride = 1>
double horner(const double* c, double x) {
  if constexpr (n >= m) {
    return 0;
  } else {
    double sum = derivative_factor(m - 1, n) * c[(m - 1) * stride];
    for (int i = m - 2; i >= n; --i) sum = sum * x + derivative_factor(i, n) * c[i * stride];
    return sum;
  }
}

/// The coefficients of the powers of x in the n-th derivative by y.
template <int n, int m>
std::array<double, m> at_y(const Coefficients& a, double y) {
  std::array<double, m> c;
  for (int i = 0; i < m; ++i) c[i] = horner<n, m, m>(&a[i], y);
  return c;
}

template <int m>
double value(const Coefficients& a, Point p) {
  return horner<0, m>(at_y<0, m>(a, p.y).data(), p.x);
}

template <int m>
Derivatives derivatives(const Coefficients& a, Point p) {
  const auto f = at_y<0, m>(a, p.y);
  const auto f_y = at_y<1, m>(a, p.y);
  const auto f_yy = at_y<2, m>(a, p.y);
  return {.f = horner<0, m>(f.data(), p.x),
          .f_x = horner<1, m>(f.data(), p.x),
          .f_y = horner<0, m>(f_y.data(), p.x),
          .f_xx = horner<2, m>(f.data(), p.x),
          .f_yy = horner<0, m>(f_yy.data(), p.x),
          .f_xy = horner<1, m>(f_y.data(), p.x),
          .f_xxx = horner<3, m>(f.data(), p.x)};
}

}  // namespace

double value_at(Polynomial polynomial, Point point) {
  if (polynomial.basis == Basis::bilinear) return value<2>(polynomial.a, point);
  if (polynomial.basis == Basis::biquadratic) return value<3>(polynomial.a, point);
  return value<4>(polynomial.a, point);
}

Derivatives derivatives_at(Polynomial polynomial, Point point) {
  if (polynomial.basis == Basis::bilinear) return derivatives<2>(polynomial.a, point);
  if (polynomial.basis == Basis::biquadratic) return derivatives<3>(polynomial.a, point);
  return derivatives<4>(polynomial.a, point);
}

}  // namespace gridova
