// The host's property model, as a program that makes meshes and checks tables calls it.
#pragma once

#include <optional>
#include <string_view>

namespace mesh_maker {

/// What the host tells about one state, in the units of orvalis/gridova.h.
struct Properties {
  double P, T, v, d, h, s, u, q, cv, cp, c;
  double alpha, beta, chi, phi, ksi, psi, zeta, theta, kappa, gamma, eta, lambda;
};

struct FluidConstants {
  double molar_mass, t_critical, p_critical, t_lowest, t_highest;
};

/// Makes the host answer for a pure fluid in SI units, or throws its error. Generating a table
/// releases the host's fluid, so select it again afterwards.
void select_fluid(std::string_view model, std::string_view fluid);

FluidConstants fluid_constants();

/// The state that "Tv", "Tv_1ph", "Tq" or "PT" gives, unless the host refuses it.
std::optional<Properties> find_state(std::string_view pair, double first, double second);

/// The same, throwing the host's error.
Properties state(std::string_view pair, double first, double second);

}  // namespace mesh_maker
