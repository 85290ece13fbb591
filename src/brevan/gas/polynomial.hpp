// NASA 7-coefficient polynomials: heat capacity, enthalpy and entropy at a temperature T in K.
#pragma once

#include <array>
#include <cmath>

namespace brevan::gas {

using Coefficients = std::array<double, 7>;

struct Polynomial {
  static constexpr double middle_temperature = 1000;  // K

  Coefficients upper{};  ///< above the middle temperature
  Coefficients lower{};

  const Coefficients& at(double T) const { return T > middle_temperature ? upper : lower; }
};

/// cp/R = a1 + a2 T + a3 T^2 + a4 T^3 + a5 T^4
inline double cp_0(const Polynomial& polynomial, double T) {
  const auto& [a1, a2, a3, a4, a5, a6, a7] = polynomial.at(T);
  return a1 + T * (a2 + T * (a3 + T * (a4 + T * a5)));
}

/// H/R [K] = a1 T + a2 T^2/2 + a3 T^3/3 + a4 T^4/4 + a5 T^5/5 + a6
inline double h_0(const Polynomial& polynomial, double T) {
  const auto& [a1, a2, a3, a4, a5, a6, a7] = polynomial.at(T);
  return T * (a1 + T * (a2 / 2 + T * (a3 / 3 + T * (a4 / 4 + T * (a5 / 5))))) + a6;
}

/// S/R = a1 ln T + a2 T + a3 T^2/2 + a4 T^3/3 + a5 T^4/4 + a7, at the reference pressure
inline double s_0(const Polynomial& polynomial, double T) {
  const auto& [a1, a2, a3, a4, a5, a6, a7] = polynomial.at(T);
  return a1 * std::log(T) + T * (a2 + T * (a3 / 2 + T * (a4 / 3 + T * (a5 / 4)))) + a7;
}

/// d(cp/R)/dT [1/K] = a2 + 2 a3 T + 3 a4 T^2 + 4 a5 T^3
inline double dcv_dt_0(const Polynomial& polynomial, double T) {
  const auto& [a1, a2, a3, a4, a5, a6, a7] = polynomial.at(T);
  return a2 + T * (2 * a3 + T * (3 * a4 + T * 4 * a5));
}

}  // namespace brevan::gas
