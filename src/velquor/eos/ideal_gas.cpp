#include "velquor/eos/ideal_gas.hpp"

#include <array>
#include <cmath>

#include "velquor/numerics/series.hpp"

namespace velquor {
namespace {

// The Einstein form: cp0/R = 4 + sum_k n_k E(theta_k/T), with E(x) = x^2 e^x/(e^x - 1)^2.
constexpr double rigid_cp = 4;
constexpr std::array<double, 4> degeneracies{3, 2, 1, 3};

bool has_einstein_form(Component i) { return fluid.CPFORM[i] == VELQUOR_CP_EINSTEIN; }

std::array<double, 4> coefficients(Component i) {
  return {fluid.CPA[i], fluid.CPB[i], fluid.CPC[i], fluid.CPD[i]};
}

/// sum_k n_k term(theta_k/T)
double sum_over_modes(Component i, double T, double term(double x)) {
  const std::array<double, 4> theta = coefficients(i);
  double total = 0;
  for (std::size_t k = 0; k < theta.size(); ++k) total += degeneracies[k] * term(theta[k] / T);
  return total;
}

// One mode's share of h/RT, s/R, cp/R and T (dcp/dT)/R. A mode of theta = 0 is wholly excited at
// every temperature and takes their limits: 1, 1 and 0; its s is infinite, but not its change,
// which `einstein_change` adds.
double mode_h(double x) { return x == 0 ? 1 : x / std::expm1(x); }
double mode_s(double x) { return x == 0 ? 0 : mode_h(x) - std::log(-std::expm1(-x)); }
double mode_cp(double x) { return x == 0 ? 1 : square(0.5 * x / std::sinh(0.5 * x)); }
double mode_dcp(double x) { return x == 0 ? 0 : mode_cp(x) * (x / std::tanh(0.5 * x) - 2); }

/// How many of the modes have theta = 0.
double classical_modes(Component i) {
  const std::array<double, 4> theta = coefficients(i);
  double count = 0;
  for (std::size_t k = 0; k < theta.size(); ++k) count += theta[k] == 0 ? degeneracies[k] : 0;
  return count;
}

IdealChange einstein_change(Component i, double T, double T0) {
  const auto h = [i](double t) { return R * t * (rigid_cp + sum_over_modes(i, t, mode_h)); };
  double vibration_s = sum_over_modes(i, T, mode_s) - sum_over_modes(i, T0, mode_s);
  if (const double count = classical_modes(i); count > 0) vibration_s += count * std::log(T / T0);
  return {h(T) - h(T0), R * (rigid_cp * std::log(T / T0) + vibration_s)};
}

// The polynomial: cp0 = A + B T + C T^2 + D T^3.
IdealChange polynomial_change(Component i, double T, double T0) {
  const auto [A, B, C, D] = coefficients(i);
  const double d1 = T - T0;
  const double d2 = (square(T) - square(T0)) / 2;
  const double d3 = (cube(T) - cube(T0)) / 3;
  const double d4 = (square(square(T)) - square(square(T0))) / 4;
  return {A * d1 + B * d2 + C * d3 + D * d4, A * std::log(T / T0) + B * d1 + C * d2 + D * d3};
}

}  // namespace

IdealChange ideal_change(Component i, double T) {
  return has_einstein_form(i) ? einstein_change(i, T, fluid.T0) : polynomial_change(i, T, fluid.T0);
}

IdealChange ideal_change(const Composition& x, double T) {
  IdealChange total;
  for (const Component i : components()) {
    const IdealChange change = ideal_change(i, T);
    total.h += x[i] * change.h;
    total.s += x[i] * change.s;
  }
  return total;
}

double ideal_cp(Component i, double T) {
  if (has_einstein_form(i)) return R * (rigid_cp + sum_over_modes(i, T, mode_cp));
  const auto [A, B, C, D] = coefficients(i);
  return A + T * (B + T * (C + T * D));
}

double ideal_dcp_dt(Component i, double T) {
  if (has_einstein_form(i)) return R / T * sum_over_modes(i, T, mode_dcp);
  const auto [A, B, C, D] = coefficients(i);
  return B + T * (2 * C + T * 3 * D);
}

}  // namespace velquor
