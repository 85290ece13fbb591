/*
 * Turns bare arrays of coordinates and values into the samples that the fitting functions take,
 * and copies the outcome back. None of the routines has an error argument, so a failure shows in
 * the numbers: coefficients that are not a number, or an undefined value. bicubic_int_1 and
 * bicubic_int_2 belong together: the host keeps the matrix and pivots between them, so one
 * preparation serves many sets of values at the same points.
 */
#include "gridova/modules/intlib.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "gridova/cell/fit.hpp"

namespace gridova::intlib {
namespace {

/// A fit that fails leaves coefficients that are not a number.
constexpr Coefficients failed_fit = [] {
  Coefficients a;
  a.fill(std::numeric_limits<double>::quiet_NaN());
  return a;
}();

template <Basis basis>
void fit_through(const double* x, const double* y, const double* f, double* c) {
  std::array<Sample, coefficient_count(basis)> nodes;
  for (std::size_t k = 0; k < nodes.size(); ++k) nodes[k] = {{x[k], y[k]}, f[k]};
  // Coefficients has room for 16, but a bilinear fit copies just the first 4, so c needs no more
  // places than there are points.
  std::copy_n(fit_values(basis, nodes).value_or(failed_fit).begin(), nodes.size(), c);
}

}  // namespace

void bilinear(const double* x, const double* y, const double* f, double* c) {
  fit_through<Basis::bilinear>(x, y, f, c);
}

void biquadratic(const double* x, const double* y, const double* f, double* c) {
  fit_through<Basis::biquadratic>(x, y, f, c);
}

void bicubic2(const double* x, const double* y, const double* f, double* c) {
  fit_through<Basis::bicubic>(x, y, f, c);
}

void bicubic1(const double* x, const double* y, const double* f, const double* fx, const double* fy,
              const double* fxy, double* c) {
  std::array<HermiteSample, 4> nodes;
  for (std::size_t k = 0; k < nodes.size(); ++k) {
    nodes[k] = {{x[k], y[k]}, f[k], fx[k], fy[k], fxy[k]};
  }
  const Coefficients fitted = fit_hermite(nodes).value_or(failed_fit);
  std::copy(fitted.begin(), fitted.end(), c);
}

void bicubic_int_1(const std::int32_t& n, const double* x, const double* y, double* a,
                   std::int32_t* ipiv) {
  if (n != LocalBicubic::size) return;
  std::array<Point, LocalBicubic::size> points;
  for (std::size_t k = 0; k < points.size(); ++k) points[k] = {x[k], y[k]};
  // Without factors, the pivots 0 take the matrix for a map from values to coefficients.
  LocalBicubic bicubic{};
  if (const auto prepared = prepare_bicubic(points)) {
    bicubic = *prepared;
  } else {
    // The matrix carries the failure on to bicubic_int_2, which has no other way to learn of it.
    bicubic.matrix.fill(std::numeric_limits<double>::quiet_NaN());
  }
  std::copy(bicubic.matrix.begin(), bicubic.matrix.end(), a);
  std::copy(bicubic.pivots.begin(), bicubic.pivots.end(), ipiv);
}

double bicubic_int_2(const std::int32_t& n, const double* a, const std::int32_t* ipiv,
                     const double& x, const double& y, const double* f) {
  if (n != LocalBicubic::size) return support::undefined;
  LocalBicubic bicubic;
  std::copy_n(a, bicubic.matrix.size(), bicubic.matrix.begin());
  std::copy_n(ipiv, bicubic.pivots.size(), bicubic.pivots.begin());
  // The check of n above is required here: a span of fixed size must not be built from another
  // count.
  return interpolate(bicubic, std::span<const double, LocalBicubic::size>(f, n), {x, y});
}

void shepard(const orvalis_array& weights, const orvalis_array& values, double& mean) {
  using Reals = support::ArrayView<const double>;
  // Unequal lengths become NAN, so that the next line handles them together with a mean that has
  // no finite value. Weights 1 and 3 with values 10 and 20 give 70 / 4 = 17.5.
  mean = weights.extent == values.extent ? weighted_mean(Reals(weights), Reals(values)) : NAN;
  if (!std::isfinite(mean)) mean = support::undefined;
}

}  // namespace gridova::intlib
