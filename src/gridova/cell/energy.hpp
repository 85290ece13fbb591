// The fundamental relation u(v, s) of a cell, and the properties that follow from its derivatives.
#pragma once

#include <cmath>

#include "gridova/cell/polynomial.hpp"

namespace gridova {

/// A state of a cell. u_v is du/dv at constant s, and so on.
struct CellState {
  double v;  ///< [m3/kg]
  double s;  ///< [J/(kg K)]
  double u;  ///< [J/kg]
  double u_v, u_s, u_vv, u_ss, u_vs, u_vvv;

  double T() const { return u_s; }                                 ///< [K]
  double P() const { return -u_v; }                                ///< [Pa]
  double h() const { return u + P() * v; }                         ///< [J/kg]
  double cv() const { return T() / u_ss; }                         ///< [J/(kg K)]
  double cp() const { return T() / (u_ss - u_vs * u_vs / u_vv); }  ///< [J/(kg K)]
  double c() const { return v * std::sqrt(std::abs(u_vv)); }       ///< [m/s]

  // By u, at constant v.
  double dP_du() const { return -u_vs / T(); }
  double ds_du() const { return 1 / T(); }
  double dT_du() const { return u_ss / T(); }

  // By density or by volume, at constant u.
  double dP_drho() const { return v * v * (u_vv + P() * u_vs / T()); }
  double ds_drho() const { return -P() * v * v / T(); }
  double dT_dv() const { return u_vs + P() * u_ss / T(); }
};

inline CellState state_at(Polynomial energy, double v, double s) {
  const Derivatives u = derivatives_at(energy, {v, s});
  return {v, s, u.f, u.f_x, u.f_y, u.f_xx, u.f_yy, u.f_xy, u.f_xxx};
}

}  // namespace gridova
