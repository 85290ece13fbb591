// The pressure [Pa] and the temperature [K] of a mixture at any input pair.
#pragma once

#include "brevan/gas/failure.hpp"
#include "brevan/gas/inputs.hpp"
#include "brevan/gas/mixture.hpp"

namespace brevan::gas {

/// The two are found apart, and neither tests what it finds: `has_inputs` does.
Result get_p(const Inputs& inputs, const Mixture& mixture);
Result get_t(const Inputs& inputs, const Mixture& mixture);

/// Whether the state has both given values, which `get_p` and `get_t` have accepted.
bool has_inputs(double P, double T, const Inputs& inputs, const Mixture& mixture);

enum class Quantity { P, T, v, h, s, u };

/// A quantity with its value in SI units.
struct Given {
  Quantity quantity;
  double value;
};

/// The temperature on an isobar, and the pressure on an isotherm, at which a quantity has its
/// value. These serve as the inner step of a search, so they report nothing: where the value is
/// out of reach they give the end of their interval that comes closer to it.
double temperature_at(double P, Given given, const Mixture& mixture);
double pressure_at(double T, Given given, const Mixture& mixture);

}  // namespace brevan::gas
