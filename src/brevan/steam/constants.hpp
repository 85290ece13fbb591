// The constants and limits of IFC-67, the 1967 IFC Formulation for Industrial Use.
//
// Units throughout: P [bar], T [°C], v [m3/kg], h and u [kJ/kg], s and cp [kJ/(kg K)].
// The equations are written in theta = T/Tc (in kelvin), beta = P/pc and chi = v/vc.
#pragma once

namespace brevan::steam {

inline constexpr double celsius_zero = 273.15;          // K
inline constexpr double critical_kelvin = 647.3;        // K
inline constexpr double critical_temperature = 374.15;  // °C
inline constexpr double critical_pressure = 221.2;      // bar
inline constexpr double critical_volume = 0.00317;      // m3/kg

inline constexpr double triple_temperature = 0.01;      // °C
inline constexpr double triple_pressure = 0.006112444;  // bar
inline constexpr double highest_temperature = 800;      // °C
inline constexpr double highest_pressure = 1000;        // bar

// Region 3 begins on an isotherm, where region 1 ends.
inline constexpr double region3_lowest_temperature = 350;         // °C
inline constexpr double region3_highest_temperature = 590;        // °C
inline constexpr double region3_lowest_pressure = 165.3512406;    // bar, saturation at 350 °C
inline constexpr double region3_lowest_volume = 0.001314782578;   // m3/kg
inline constexpr double region3_highest_volume = 0.008799105448;  // m3/kg

inline constexpr double energy_scale = 70.1204;              // kJ/kg: pc vc
inline constexpr double entropy_scale = 0.1083275143;        // kJ/(kg K): pc vc/Tc
inline constexpr double reduced_gas_constant = 4.260321148;  // I1 = R Tc/(pc vc)

// Reduced offsets that make u and s zero for the liquid at the triple point.
inline constexpr double enthalpy_offset = 1.041659047737673e-08;
inline constexpr double entropy_offset = -1.592682542006834e-06;

constexpr double reduced_temperature(double T) { return (T + celsius_zero) / critical_kelvin; }
template <class Real>
constexpr Real reduced_pressure(Real P) {
  return P / critical_pressure;
}
template <class Real>
constexpr Real reduced_volume(Real v) {
  return v / critical_volume;
}

constexpr double enthalpy_from_reduced(double eta) {
  return energy_scale * (eta + enthalpy_offset);
}

template <class Real>
constexpr Real entropy_from_reduced(Real sigma) {
  return entropy_scale * (sigma - entropy_offset);
}

/// u = h - P v, where 1 bar m3/kg is 100 kJ/kg.
constexpr double internal_energy_from(double h, double P, double v) { return h - 100 * P * v; }

}  // namespace brevan::steam
