#include "if97/regions.hpp"

#include <cmath>

#include "if97/coefficients.hpp"

namespace if97 {
namespace {

constexpr double R = 0.461526;  // kJ/(kg K)
constexpr double kilo = 1000;   // kPa per MPa, J per kJ

constexpr double region1_highest_temperature = 623.15;
constexpr double region2_highest_temperature = 1073.15;
constexpr double region5_highest_temperature = 2273.15;
constexpr double region2_highest_pressure = 100;
constexpr double region5_highest_pressure = 50;
constexpr double region3_lowest_density = 100;   // kg/m3
constexpr double region3_highest_density = 765;  // kg/m3

constexpr double density_tolerance = 1e-12;  // relative
constexpr int max_density_steps = 100;

constexpr double square(double x) { return x * x; }

constexpr double quality_of(double v) { return v * critical_density < 1 ? 0 : 1; }

/// The term n ln(x).
Derivatives logarithm(double n, double x) { return {.f = n * std::log(x), .x = n, .xx = -n}; }

/// A power sum of (a x + b, y + c), with its derivatives by x and y.
template <const auto& terms>
Derivatives shifted_sum(double ax, double b, double y, double c) {
  const Derivatives d = power_sum<terms>(ax + b, y + c);
  const double i = ax / (ax + b);
  const double j = y / (y + c);
  return {d.f, i * d.x, i * i * d.xx, j * d.y, j * j * d.yy, i * j * d.xy};
}

/// From g(pi, tau), the Gibbs energy divided by R T.
State from_gibbs(double p, double T, const Derivatives& g) {
  const double v = R * T * g.x / (kilo * p);
  const double expansion = g.x - g.xy;
  return {.p = p,
          .T = T,
          .v = v,
          .h = R * T * g.y,
          .u = R * T * (g.y - g.x),
          .s = R * (g.y - g.f),
          .x = quality_of(v),
          .cp = -R * g.yy,
          .cv = R * (square(expansion) / g.xx - g.yy),
          .w = std::sqrt(kilo * R * T * square(g.x) / (square(expansion) / g.yy - g.xx)),
          .dv_dT = R * expansion / (kilo * p)};
}

// g = sum n (7.1 - pi)^I (tau - 1.222)^J,  pi = p/16.53 MPa,  tau = 1386 K/T
State region1(double p, double T) {
  return from_gibbs(p, T, shifted_sum<coefficients::region1>(-p / 16.53, 7.1, 1386 / T, -1.222));
}

// g = ln pi + sum n tau^J + sum n pi^I (tau - 0.5)^J,  pi = p/1 MPa,  tau = 540 K/T
State region2(double p, double T) {
  const double tau = 540 / T;
  return from_gibbs(p, T,
                    logarithm(1, p) + power_sum<coefficients::region2_ideal>(p, tau) +
                        shifted_sum<coefficients::region2_residual>(p, 0, tau, -0.5));
}

// g = ln pi + sum n tau^J + sum n pi^I tau^J,  pi = p/1 MPa,  tau = 1000 K/T
State region5(double p, double T) {
  const double tau = 1000 / T;
  return from_gibbs(p, T,
                    logarithm(1, p) + power_sum<coefficients::region5_ideal>(p, tau) +
                        power_sum<coefficients::region5_residual>(p, tau));
}

// f = n1 ln delta + sum n delta^I tau^J,  delta = rho/rhoc,  tau = Tc/T
Derivatives region3_helmholtz(double rho, double T) {
  const double delta = rho / critical_density;
  return logarithm(coefficients::region3_logarithm, delta) +
         power_sum<coefficients::region3>(delta, critical_temperature / T);
}

/// Newton's method from the phase's own side, so that of three roots it meets the outer one. The
/// bracket takes over where the isotherm is flat, near the critical point.
double region3_density(double p, double T, Phase phase) {
  double low = region3_lowest_density;
  double high = region3_highest_density;
  double rho = phase == Phase::liquid ? high : low;
  for (int i = 0; i < max_density_steps; ++i) {
    const Derivatives f = region3_helmholtz(rho, T);
    const double excess = rho * f.x - kilo * p / (R * T);
    const double next = rho - excess / (2 * f.x + f.xx);
    if (std::abs(next - rho) < density_tolerance * rho) return next;
    (excess > 0 ? high : low) = rho;
    rho = low < next && next < high ? next : (low + high) / 2;
  }
  return rho;
}

State region3(double p, double T, Phase phase) {
  const double rho = region3_density(p, T, phase);
  const Derivatives f = region3_helmholtz(rho, T);
  const double stiffness = 2 * f.x + f.xx;
  const double tension = f.x - f.xy;
  return {.p = p,
          .T = T,
          .v = 1 / rho,
          .h = R * T * (f.y + f.x),
          .u = R * T * f.y,
          .s = R * (f.y - f.f),
          .x = quality_of(1 / rho),
          .cp = R * (square(tension) / stiffness - f.yy),
          .cv = -R * f.yy,
          .w = std::sqrt(kilo * R * T * (stiffness - square(tension) / f.yy)),
          .dv_dT = tension / (stiffness * rho * T)};
}

/// Region 2 lies below this pressure and region 3 above.
double border_pressure(double T) {
  const auto& n = coefficients::border;
  return n[1] + n[2] * T + n[3] * T * T;
}

}  // namespace

double highest_pressure(double T) {
  return T > region2_highest_temperature ? region5_highest_pressure : region2_highest_pressure;
}

double highest_temperature(double p) {
  return p > region5_highest_pressure ? region2_highest_temperature : region5_highest_temperature;
}

// The saturation line is a quadratic in both beta = p^(1/4) and theta = T + n9/(T - n10).
double saturation_pressure(double T) {
  const auto& n = coefficients::saturation;
  const double theta = T + n[9] / (T - n[10]);
  const double A = (theta + n[1]) * theta + n[2];
  const double B = (n[3] * theta + n[4]) * theta + n[5];
  const double C = (n[6] * theta + n[7]) * theta + n[8];
  return square(square(2 * C / (-B + std::sqrt(B * B - 4 * A * C))));
}

double saturation_temperature(double p) {
  const auto& n = coefficients::saturation;
  const double beta = std::sqrt(std::sqrt(p));
  const double E = (beta + n[3]) * beta + n[6];
  const double F = (n[1] * beta + n[4]) * beta + n[7];
  const double G = (n[2] * beta + n[5]) * beta + n[8];
  const double D = 2 * G / (-F - std::sqrt(F * F - 4 * E * G));
  return (n[10] + D - std::sqrt(square(n[10] + D) - 4 * (n[9] + n[10] * D))) / 2;
}

State single_phase(double p, double T, Phase phase) {
  if (T <= region1_highest_temperature) {
    return phase == Phase::liquid ? region1(p, T) : region2(p, T);
  }
  if (T > region2_highest_temperature) return region5(p, T);
  const bool liquid = phase == Phase::liquid && T < critical_temperature;
  return liquid || p > border_pressure(T) ? region3(p, T, phase) : region2(p, T);
}

}  // namespace if97
