// What a host asks for, in the units of the interface. The last mixture and the last state are
// kept, so that several requests at one state solve it once.
#pragma once

#include <array>
#include <string_view>

#include "brevan/gas/component_list.hpp"
#include "brevan/gas/failure.hpp"
#include "brevan/gas/inputs.hpp"

namespace brevan::gas {

struct Composition {
  Names names;
  const double* x;  ///< mole fractions
};

inline constexpr std::size_t output_count = 16;

struct AllProperties {
  std::array<double, output_count> values;  ///< P, T, v, d, h, ... as in orvalis/brevan.h
  Failure failure;
};

Result bv_prop(const Inputs& inputs, const Composition& composition, std::string_view outputspec);
AllProperties bv_allprops(const Inputs& inputs, const Composition& composition);
Result bv_info(const Composition& composition, std::string_view information);

/// Forgets all that the model keeps from call to call, so that it is as if the library had just
/// been loaded. A host has no need of this; a test that plays many processes in one has.
void start_afresh();

}  // namespace brevan::gas
