// One species: its data, its phase, its entropy and its volume.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "brevan/gas/constants.hpp"
#include "brevan/gas/polynomial.hpp"
#include "support/text.hpp"

namespace brevan::gas {

using SpeciesName = support::FixedText<8>;

struct Element {
  support::FixedText<2> namato;  ///< symbol
  std::int32_t numato = 0;       ///< number of atoms
};

struct Species {
  SpeciesName name;
  std::array<Element, 4> elements;
  double tmin = 0;  ///< K, where the data begin
  double tmax = 0;  ///< K, where they end
  double mmol = 0;  ///< kg/mol
  Polynomial coef;
  double sigma = 0;  ///< Lennard-Jones collision diameter, Angstrom
  double eps = 0;    ///< Lennard-Jones well depth over Boltzmann's constant, K
};

enum class Phase : char { gas = 'G', liquid = 'L', solid = 'S' };

/// A condensed species has a name that ends in "(S)" or "(L)".
Phase getphase(std::string_view name);

inline bool is_gas(const Species& species) { return getphase(species.name.padded()) == Phase::gas; }

/// Whether this is the water that may condense. It counts among the gases.
inline bool is_water(const Species& species) { return species.name == SpeciesName("H2O(IF)"); }

/// S/R of the pure species at P [Pa] and T [K].
double s_0(const Species& species, double P, double T);

/// Volume of an ideal gas, m3/mol.
inline double v_0(double P, double T) { return R * T / P; }

/// Volume of a condensed species, m3/mol; 0 where its density is not known.
double v_sl(const Species& species);

}  // namespace brevan::gas
