/*
 * Estimates vapour pressures, boiling temperatures and phase ratios to start the boundary
 * searches, and extends the saturation curve past the critical point with a straight line in 1/T.
 */
#include "velquor/equilibrium/estimates.hpp"

#include <cmath>

#include "velquor/equilibrium/saturation_pressure.hpp"
#include "velquor/equilibrium/saturation_temperature.hpp"

namespace velquor {
namespace {

constexpr double atmosphere = 101325;       // Pa
constexpr double line_from_pressure = 0.8;  // P/PC
constexpr double wilson_slope = 5.37;

/// c of the line ln(P/PC) = c (1 - TC/T) through the normal boiling point.
Result line_slope(Component i) {
  const Result Tb = saturation_temperature(i, atmosphere);
  const double Tbr = Tb.value / fluid.TC[i];
  // With Tb/TC = 0.6 and PC = 40 atm, c = ln 40 * 0.6 / 0.4 = 5.53.
  return {std::log(fluid.PC[i] / atmosphere) * Tbr / (1 - Tbr), Tb.error};
}

}  // namespace

Result estimate_vapour_pressure(Component i, double T) {
  if (T < fluid.TC[i]) return saturation_pressure(i, T);
  const auto [c, error] = line_slope(i);
  return {fluid.PC[i] * std::exp(c * (1 - fluid.TC[i] / T)), error};
}

Result estimate_boiling_temperature(Component i, double P) {
  if (P < line_from_pressure * fluid.PC[i]) return saturation_temperature(i, P);
  const auto [c, error] = line_slope(i);
  // This is the same line solved for T: P = PC gives TC, and 0.8 PC with c = 5.53 gives 0.96 TC.
  return {fluid.TC[i] * c / (c - std::log(P / fluid.PC[i])), error};
}

double wilson_ratio(Component i, double P, double T) {
  return fluid.PC[i] / P * std::exp(wilson_slope * (1 + fluid.OMEGA[i]) * (1 - fluid.TC[i] / T));
}

}  // namespace velquor
