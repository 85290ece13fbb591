// The ideal-gas law P = R T/(M v) and its derivatives, for a mixture taken as all gas.
// P is in Pa, T in K and v in m3/kg.
#pragma once

#include "brevan/gas/mixture.hpp"

namespace brevan::gas {

inline double p_tv(double T, double v, const Mixture& mixture) {
  return R * T / (v * mixture.mmol);
}

inline double t_pv(double P, double v, const Mixture& mixture) { return P * v * mixture.mmol / R; }

inline double dp_dt(double P, double T) { return P / T; }

inline double dp_dv(double P, double T, const Mixture& mixture) {
  return -P * P * mixture.mmol / (R * T);
}

inline double d2p_dt2() { return 0; }

inline double d2p_dv2(double P, double T, const Mixture& mixture) {
  const double density = P * mixture.mmol / (R * T);
  return 2 * P * density * density;
}

inline double d2p_dtdv(double P, double T, const Mixture& mixture) {
  return dp_dv(P, T, mixture) / T;
}

}  // namespace brevan::gas
