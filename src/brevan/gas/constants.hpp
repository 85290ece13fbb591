// The model works in SI units; its interface, and the IF97 module, in bar, degrees Celsius and kJ.
#pragma once

#include <cstddef>

#include "orvalis/brevan.h"
#include "support/abi.hpp"

namespace brevan::gas {

inline constexpr double R = 8.3143;                   // J/(mol K)
inline constexpr double reference_pressure = 101325;  // Pa

inline constexpr double bar = 1e5;              // Pa
inline constexpr double zero_celsius = 273.15;  // K
inline constexpr double kilojoule = 1000;       // J

inline constexpr std::size_t max_species = BREVAN_MAX_SPECIES;

using support::undefined;

/// Whether the number is the undefined value, give or take 0.1.
constexpr bool isinit(double x) { return -0.1 < x - undefined && x - undefined < 0.1; }
constexpr bool isnotinit(double x) { return !isinit(x); }

}  // namespace brevan::gas
