// The boundary between regions 2 and 3, from saturation at 350 °C to 1000 bar at 590 °C:
//   beta_L = L0 + L1 theta + L2 theta^2
#pragma once

#include <cmath>

#include "brevan/steam/constants.hpp"

namespace brevan::steam {

inline constexpr double L0 = 15.74373327;
inline constexpr double L1 = -34.17061978;
inline constexpr double L2 = 19.31380707;
inline constexpr double twice_L2 = 38.62761414;

constexpr double boundary_beta(double theta) { return L0 + (L1 + L2 * theta) * theta; }

/// d(beta_L)/d(theta).
constexpr double boundary_slope(double theta) { return L1 + twice_L2 * theta; }

/// Pressure [bar] on the boundary at T [°C].
constexpr double boundary_pressure(double T) {
  return critical_pressure * boundary_beta(reduced_temperature(T));
}

/// Temperature [°C] on the boundary at P [bar].
inline double boundary_temperature(double P) {
  const double theta = (-L1 + std::sqrt(L1 * L1 - 4 * L2 * (L0 - reduced_pressure(P)))) / twice_L2;
  return critical_kelvin * theta - celsius_zero;
}

}  // namespace brevan::steam
