/*
 * Tells a species' phase from the end of its name, and uses that name with the species data to
 * give its entropy at a pressure and its condensed volume.
 */
#include "brevan/gas/species.hpp"

#include <cmath>

namespace brevan::gas {
namespace {

struct Density {
  std::string_view name;
  double value;  // kg/m3
};

constexpr Density densities[] = {
    {"AL2O3(L)", 3700}, {"AL2O3(S)", 3700}, {"C(S)", 2250},    {"FE2O3(S)", 5200},
    {"S(L)", 2000},     {"S(S)", 2000},     {"SIO2(L)", 2400}, {"SIO2(S)", 2400},
};

}  // namespace

Phase getphase(std::string_view name) {
  name = support::trimmed(name);
  if (name.ends_with("(S)")) return Phase::solid;
  return name.ends_with("(L)") ? Phase::liquid : Phase::gas;
}

double s_0(const Species& species, double P, double T) {
  return s_0(species.coef, T) - (is_gas(species) ? std::log(P / reference_pressure) : 0);
}

double v_sl(const Species& species) {
  for (const Density& density : densities) {
    // Molar mass over density: 0.012 kg/mol of C(S) at 2250 kg/m3 gives about 5.3e-6 m3/mol.
    if (species.name == density.name) return species.mmol / density.value;
  }
  return 0;
}

}  // namespace brevan::gas
