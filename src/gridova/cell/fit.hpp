// Polynomials through node data. Nothing here allocates.
//
// The nodes nearest to a point of a regular mesh often do not determine the full polynomial. Then
// only the terms of total degree below m are fitted, by least squares, to the nodes and to any
// `spare` ones; of a lower degree if they are fewer than those terms. Data that are not finite give
// coefficients that are not. A fit that LAPACK refuses gives none.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "gridova/cell/polynomial.hpp"

namespace gridova {

struct Sample {
  Point at;
  double f;
};

struct HermiteSample {
  Point at;
  double f;
  double f_x;
  double f_y;
  double f_xy;  ///< not finite if unknown: then the fit is by least squares, without it
};

inline constexpr std::size_t max_spare_samples = 3;

/// The polynomial through as many nodes as the basis has coefficients.
std::optional<Coefficients> fit_values(Basis basis, std::span<const Sample> nodes,
                                       std::span<const Sample> spare = {});

/// The bicubic polynomial with the given value and derivatives at four nodes.
std::optional<Coefficients> fit_hermite(std::span<const HermiteSample, 4> nodes,
                                        std::span<const HermiteSample> spare = {});

/// The terms of total degree below m that come closest to the values and derivatives at a
/// triangle's corners.
std::optional<Coefficients> fit_corners(Basis basis, std::span<const HermiteSample> corners);

/// Bicubic interpolation between 16 points, factorised once for any number of properties.
struct LocalBicubic {
  static constexpr std::size_t size = 16;

  /// Column by column: LU factors or, if the pivots are 0, the least-squares map from values to
  /// coefficients.
  std::array<double, size * size> matrix;
  std::array<std::int32_t, size> pivots;
};

std::optional<LocalBicubic> prepare_bicubic(std::span<const Point, LocalBicubic::size> points);
/// Not a number if LAPACK refuses the solution.
double interpolate(const LocalBicubic& bicubic, std::span<const double, LocalBicubic::size> values,
                   Point at);

/// Shepard's mean: sum of w f / sum of w.
template <class Weights, class Values>
double weighted_mean(const Weights& weights, const Values& values) {
  double weighted = 0;
  double total = 0;
  for (decltype(weights.size()) k = 0; k < weights.size(); ++k) {
    weighted += weights[k] * values[k];
    total += weights[k];
  }
  return weighted / total;
}

}  // namespace gridova
