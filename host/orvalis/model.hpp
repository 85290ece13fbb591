// A pure fluid of libvelquor, in SI units per kilogram. Everything here throws `Refusal`.
#pragma once

#include <stdexcept>
#include <string_view>

#include "state.hpp"

namespace orvalis {

/// Why the host gives no answer; `what()` is the error text.
struct Refusal : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Fluid {
  double molar_mass;  // [kg/mol]
  double t_critical;  // [K]
  double p_critical;  // [Pa]
  double t_lowest;    // [K]
  double t_highest;   // [K]
  bool sparse;        // theta, kappa and cv are undefined between the saturated states
};

/// Makes a fluid libvelquor's current one. The model "Velquor" takes its data as they are.
/// "Velquor-smooth" takes kappa1 = 0, without which u and s step at the critical temperature.
/// Either name followed by "-sparse" leaves theta, kappa and cv undefined in two phases, as many
/// real hosts do.
Fluid select(std::string_view model, std::string_view name);

/// The state by "Tv", "Tv_1ph", "Tq" or "PT".
State solve(const Fluid& fluid, std::string_view pair, double first, double second);

struct Transport {
  double eta;     // [Pa s]
  double lambda;  // [W/(m K)]
};

/// Those of the dilute gas, whatever the density.
Transport transport(const Fluid& fluid, double T);

}  // namespace orvalis
