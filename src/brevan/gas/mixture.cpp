/*
 * Turns names into species and sums their properties, weighted by mole fraction. The list from
 * resolve goes to mix, where add counts mass and gas share first, then either sets the water flag
 * or adds to the dry sums. Both the list and the fractions are only viewed, so the buffer and x
 * must outlive the Mixture.
 */
#include "brevan/gas/mixture.hpp"

#include <algorithm>
#include <cmath>

namespace brevan::gas {
namespace {

constexpr double no_upper_limit = 1e10;  // K

void add(Coefficients& sum, double x, const Coefficients& a) {
  for (std::size_t j = 0; j < sum.size(); ++j) sum[j] += x * a[j];
}

void add(DryPart& dry, double x, const Species& species) {
  add(dry.coef.upper, x, species.coef.upper);
  add(dry.coef.lower, x, species.coef.lower);
  if (is_gas(species)) {
    dry.gas += x;
    // The logarithm is finite because x has passed the trace limit. Two gases at 0.5 each add
    // 0.693 in total, a pure gas adds 0.
    dry.mixing -= x * std::log(x);
  } else {
    dry.condensed_volume += x * v_sl(species);
  }
}

void add(Mixture& mixture, double x, const Species& species) {
  mixture.mmol += x * species.mmol;
  if (is_gas(species)) mixture.gas += x;
  if (is_water(species)) {
    mixture.with_water = true;
  } else if (x > trace_fraction) {
    add(mixture.dry, x, species);
  }
}

}  // namespace

std::optional<SpeciesList> resolve(const Names& names, SpeciesBuffer& buffer) {
  if (names.size() > buffer.size()) return std::nullopt;
  for (std::size_t i = 0; i < names.size(); ++i) {
    buffer[i] = stored_species(names[i]);
    if (!buffer[i]) return std::nullopt;
  }
  return SpeciesList(buffer.data(), names.size());
}

Mixture mix(SpeciesList species, const double* x) {
  Mixture mixture;
  mixture.species = species;
  mixture.x = {x, species.size()};
  for (std::size_t i = 0; i < species.size(); ++i) add(mixture, x[i], *species[i]);
  return mixture;
}

double tmin(SpeciesList species) {
  double limit = 0;
  for (const Species* one : species) limit = std::max(limit, one->tmin);
  return limit;
}

double tmax(SpeciesList species) {
  // An empty list returns this starting value; species limits of 1000 and 6000 give 1000.
  double limit = no_upper_limit;
  for (const Species* one : species) limit = std::min(limit, one->tmax);
  return limit;
}

}  // namespace brevan::gas
