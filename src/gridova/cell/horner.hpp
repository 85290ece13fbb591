// The terms of a cell's polynomial, evaluated with nested products: first in y, which gives a
// polynomial in x for f and for each derivative by y. Any set of the derivatives can be asked for:
// each is computed as it would be among all of them, to the last bit.
#pragma once

#include "gridova/cell/polynomial.hpp"
#include "support/lanes.hpp"

namespace gridova {

/// The members of `Derivatives`.
enum Term : unsigned {
  term_f = 1,
  term_x = 2,
  term_y = 4,
  term_xx = 8,
  term_yy = 16,
  term_xy = 32,
  term_xxx = 64,
  all_terms = 127
};

namespace horner {

using support::Lanes;
using support::lanes_at;

/// The n-th derivative at x of the sum of c[i * stride] x^i over i < m.
template <int n, int m, int stride = 1>
double sum(const double* c, double x) {
  if constexpr (n >= m) {
    return 0;
  } else {
    double sum = derivative_factor(m - 1, n) * c[(m - 1) * stride];
    for (int i = m - 2; i >= n; --i) sum = sum * x + derivative_factor(i, n) * c[i * stride];
    return sum;
  }
}

/// The coefficients of the powers of x in the n-th derivative by y: `sum<n, m, m>(&a[i], y)` for
/// each i, two at a time.
template <int n, int m>
[[gnu::always_inline]] inline std::array<double, m> at_y(const Coefficients& a, double y) {
  std::array<double, m> c{};
  if constexpr (n < m) {
    constexpr int pairs = m / 2;
    constexpr bool odd = m % 2 != 0;
    Lanes two[pairs];
    double last = 0;
    for (int p = 0; p < pairs; ++p) {
      two[p] = derivative_factor(m - 1, n) * lanes_at(&a[2 * p + (m - 1) * m]);
    }
    if constexpr (odd) last = derivative_factor(m - 1, n) * a[(m - 1) + (m - 1) * m];
    for (int j = m - 2; j >= n; --j) {
      for (int p = 0; p < pairs; ++p) {
        two[p] = two[p] * y + derivative_factor(j, n) * lanes_at(&a[2 * p + j * m]);
      }
      if constexpr (odd) last = last * y + derivative_factor(j, n) * a[(m - 1) + j * m];
    }
    for (int p = 0; p < pairs; ++p) {
      c[2 * p] = two[p][0];
      c[2 * p + 1] = two[p][1];
    }
    if constexpr (odd) c[m - 1] = last;
  }
  return c;
}

template <int m>
double value(const Coefficients& a, Point p) {
  return sum<0, m>(at_y<0, m>(a, p.y).data(), p.x);
}

/// Those of `terms`; the others are left 0.
template <unsigned terms, int m>
[[gnu::always_inline]] inline Derivatives derivatives(const Coefficients& a, Point p) {
  Derivatives d{};
  if constexpr ((terms & (term_f | term_x | term_xx | term_xxx)) != 0) {
    const auto f = at_y<0, m>(a, p.y);
    if constexpr ((terms & term_f) != 0) d.f = sum<0, m>(f.data(), p.x);
    if constexpr ((terms & term_x) != 0) d.f_x = sum<1, m>(f.data(), p.x);
    if constexpr ((terms & term_xx) != 0) d.f_xx = sum<2, m>(f.data(), p.x);
    if constexpr ((terms & term_xxx) != 0) d.f_xxx = sum<3, m>(f.data(), p.x);
  }
  if constexpr ((terms & (term_y | term_xy)) != 0) {
    const auto f_y = at_y<1, m>(a, p.y);
    if constexpr ((terms & term_y) != 0) d.f_y = sum<0, m>(f_y.data(), p.x);
    if constexpr ((terms & term_xy) != 0) d.f_xy = sum<1, m>(f_y.data(), p.x);
  }
  if constexpr ((terms & term_yy) != 0) d.f_yy = sum<0, m>(at_y<2, m>(a, p.y).data(), p.x);
  return d;
}

}  // namespace horner
}  // namespace gridova
