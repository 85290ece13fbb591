// The linear system of a fit: each row asks for a value or a derivative of the polynomial.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "gridova/cell/lapack.hpp"
#include "gridova/cell/polynomial.hpp"

namespace gridova {

/// The polynomial, differentiated so often by x and by y, has this value at this point.
struct Condition {
  Point at;
  int by_x;
  int by_y;
  double value;
};

using Conditions = std::span<const Condition>;

/// Whether m^2 conditions determine all coefficients. That is judged in coordinates which are
/// centred on the points and scaled to [-1, 1], where only the pattern of the points counts.
bool is_regular(Basis basis, Conditions conditions, double min_rcond);

/// The LU factors of m^2 conditions in the raw coordinates. Returns LAPACK's status.
std::int32_t factorise_raw(Basis basis, Conditions conditions, double* factors,
                           std::int32_t* pivots);

/// Fits the terms of total degree below m by least squares, once for each column of `values`. Those
/// take the place of the conditions' own values, and are overwritten. Where there are fewer
/// conditions than those terms, the terms of a lower degree are fitted, as many as the conditions
/// can determine. False if LAPACK fails, or if there are no conditions.
[[nodiscard]] bool fit_low_degree(Basis basis, Conditions conditions, lapack::Matrix values,
                                  std::span<Coefficients> results);

}  // namespace gridova
