// A mixture, with everything about it that does not depend on the state worked out once.
#pragma once

#include <array>
#include <optional>
#include <span>

#include "brevan/gas/component_list.hpp"
#include "brevan/gas/species.hpp"

namespace brevan::gas {

/// A component whose mole fraction is not above this adds nothing but its mass.
inline constexpr double trace_fraction = 1e-10;

using SpeciesList = std::span<const Species* const>;
using SpeciesBuffer = std::array<const Species*, max_species>;

/// The sums over all components but the water that may condense. Their properties are linear in
/// the coefficients, so together they behave like one species.
struct DryPart {
  Polynomial coef;              ///< sum of x coef
  double gas = 0;               ///< sum of x over the gases
  double mixing = 0;            ///< sum of -x ln x over the gases
  double condensed_volume = 0;  ///< sum of x v_sl over the condensed species, m3/mol
};

/// It refers to the species list and the mole fractions that it was made from.
struct Mixture {
  SpeciesList species;
  std::span<const double> x;
  double mmol = 0;  ///< kg/mol
  double gas = 0;   ///< sum of x over the gases, water and traces included
  bool with_water = false;
  DryPart dry;

  std::size_t size() const { return species.size(); }
};

/// Puts the species of stored components into the buffer; none if a name has no species.
std::optional<SpeciesList> resolve(const Names& names, SpeciesBuffer& buffer);

Mixture mix(SpeciesList species, const double* x);

/// The limits of the range in which all the species have data, K.
double tmin(SpeciesList species);
double tmax(SpeciesList species);

}  // namespace brevan::gas
