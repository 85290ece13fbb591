// The polynomial of a cell: f(x, y) = sum of a[i + m j] x^i y^j over 0 <= i, j < m.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "gridova/point.hpp"

namespace gridova {

/// The values are the method codes by which a host names them.
enum class Basis { bilinear = 1, biquadratic = 2, bicubic = 3 };

constexpr std::optional<Basis> numbered_basis(int code) {
  if (code < static_cast<int>(Basis::bilinear) || code > static_cast<int>(Basis::bicubic))
    return {};
  return static_cast<Basis>(code);
}

/// m: the number of powers of each variable.
constexpr int order(Basis basis) { return static_cast<int>(basis) + 1; }
constexpr std::size_t coefficient_count(Basis basis) { return order(basis) * order(basis); }

/// Those that a basis does not use are 0.
using Coefficients = std::array<double, coefficient_count(Basis::bicubic)>;

struct Polynomial {
  Basis basis;
  const Coefficients& a;
};

struct Derivatives {
  double f, f_x, f_y, f_xx, f_yy, f_xy, f_xxx;
};

/// The n-th derivative of x^i is this factor times x^(i - n).
constexpr double derivative_factor(int i, int n) {
  int factor = 1;
  for (int k = 0; k < n; ++k) factor *= i - k;
  return factor;
}

double value_at(Polynomial polynomial, Point point);
Derivatives derivatives_at(Polynomial polynomial, Point point);

}  // namespace gridova
