// Transport properties and surface tension of water, at T in K and rho in kg/m3.
#pragma once

namespace if97 {

/// Where the equations for viscosity and conductivity end, K.
inline constexpr double highest_transport_temperature = 1173.15;

/// Pa s, without the critical enhancement.
double viscosity(double T, double rho);

/// W/(m K), without the critical enhancement: far too low near the critical point.
double conductivity(double T, double rho);

/// N/m, up to the critical temperature.
double surface_tension(double T);

}  // namespace if97
