/*
 * Builds a triangle of estimates row by row, each row from a smaller step, and keeps the entry
 * that differs least from the two it was made from.
 */
#include "velquor/numerics/ridders.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>

namespace velquor {
namespace {

constexpr int max_steps = 10;
constexpr double step_divisor = 1.4;
constexpr double safety_factor = 2;  // stop when the highest order is worse by this much
constexpr double initial_error = 1e30;

/// The estimates of one step size, by order of extrapolation.
using Estimates = std::array<double, max_steps>;

double central_difference(RealFunction* func, double x, double h) {
  const double above = func(x + h);
  return (above - func(x - h)) / (2 * h);
}

}  // namespace

double dfridr3(RealFunction* func, const double& x, const double& h, double& err) {
  err = initial_error;
  if (h == 0) {
    std::puts("h must be nonzero in dfridr");
    return std::numeric_limits<double>::quiet_NaN();
  }
  double step = h;
  Estimates coarse{central_difference(func, x, step)};
  double best = coarse[0];
  for (int i = 1; i < max_steps; ++i) {
    step /= step_divisor;
    Estimates fine{central_difference(func, x, step)};
    double weight = 1;
    for (int j = 1; j <= i; ++j) {
      weight *= step_divisor * step_divisor;
      // Cancels the leading error term of the order below, which shrinks with the square of the
      // step. For j = 1 the weight is 1.96, giving (1.96 * fine[0] - coarse[0]) / 0.96; for j = 2
      // it is 3.8416.
      fine[j] = (fine[j - 1] * weight - coarse[j - 1]) / (weight - 1);
      const double error =
          std::max(std::abs(fine[j] - fine[j - 1]), std::abs(fine[j] - coarse[j - 1]));
      if (error <= err) {
        err = error;
        best = fine[j];
      }
    }
    // Compares the highest orders of two successive rows. Once they drift apart, smaller steps
    // mostly add rounding error.
    if (std::abs(fine[i] - coarse[i - 1]) >= safety_factor * err) break;
    coarse = fine;
  }
  return best;
}

}  // namespace velquor
