// From the names that a host passes to the species and mixtures that the model works on.
#pragma once

#include "brevan/gas/mixture.hpp"

namespace brevan::gas {

/// What `evaluate` gives for the species of a name; the undefined value if it has none.
template <class Evaluate>
double of_species(std::string_view name, Evaluate evaluate) {
  const Species* const species = stored_species(name);
  return species ? evaluate(*species) : undefined;
}

/// The same for a list of species.
template <class Evaluate>
double of_species(const Names& names, Evaluate evaluate) {
  SpeciesBuffer buffer;
  const auto species = resolve(names, buffer);
  return species ? evaluate(*species) : undefined;
}

/// The same for `property(values..., mixture)`.
template <class Property, class... Values>
double of_mixture(const Names& names, const double* x, Property property, Values... values) {
  return of_species(names, [&](SpeciesList list) { return property(values..., mix(list, x)); });
}

}  // namespace brevan::gas
