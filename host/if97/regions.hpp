// The forward equations of IAPWS-IF97. Pressures are in MPa and temperatures in K.
#pragma once

#include "support/abi.hpp"

namespace if97 {

inline constexpr double critical_temperature = 647.096;
inline constexpr double critical_pressure = 22.064;
inline constexpr double critical_density = 322;  // kg/m3
inline constexpr double lowest_temperature = 273.15;

/// The side of the saturation line. Above the critical temperature both are the same.
enum class Phase { liquid, vapour };

struct State {
  double p;
  double T;
  double v;  ///< m3/kg
  double h;  ///< kJ/kg
  double u;  ///< kJ/kg
  double s;  ///< kJ/(kg K)
  double x;  ///< vapour quality; a single phase has 0 above the critical density, else 1
  // Wet steam has none of these.
  double cp = support::undefined;     ///< kJ/(kg K)
  double cv = support::undefined;     ///< kJ/(kg K)
  double w = support::undefined;      ///< speed of sound, m/s
  double dv_dT = support::undefined;  ///< at constant pressure, m3/(kg K)
};

double highest_pressure(double T);
double highest_temperature(double p);

/// From the lowest temperature to the critical point.
double saturation_pressure(double T);
double saturation_temperature(double p);

/// One phase at a pressure and temperature within the range.
State single_phase(double p, double T, Phase phase);

}  // namespace if97
