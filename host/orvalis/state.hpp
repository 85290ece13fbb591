// A state of a pure fluid with the derivatives from which every other property follows.
#pragma once

namespace orvalis {

/// In SI units per kilogram. A subscript is a partial derivative in the variables T and v.
struct State {
  double T = 0, P = 0, v = 0, u = 0, h = 0, s = 0, q = 0, cv = 0;
  double P_T = 0, P_v = 0, P_TT = 0, P_vv = 0, P_Tv = 0, cv_T = 0;
  /// The isothermal compressibility; in two phases, that of the phases with no mass exchanged.
  double kappa = 0;
  bool two_phase = false;
};

/// Saturated liquid and vapour in equilibrium, with the share q of vapour.
State mixture(const State& liquid, const State& vapour, double q);

/// The properties that follow from a state, as orvalis/gridova.h defines them.
struct Derived {
  double cp, c, alpha, beta, chi, phi, ksi, psi, zeta, theta, gamma;
};

Derived derive(const State& state);

}  // namespace orvalis
