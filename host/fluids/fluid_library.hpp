// The fluids of data/velquor/ by name, as the records that libvelquor takes from its host.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "orvalis/velquor.h"

namespace fluids {

/// The arguments of `set_fluid_`.
struct Fluid {
  std::int16_t model = VELQUOR_NRTL;
  std::vector<velquor_component> components;
  std::array<velquor_pair, VELQUOR_MAX_COMPONENTS * VELQUOR_MAX_COMPONENTS> pairs{};
  double tc = 0;  ///< critical temperature [degrees Celsius]
  double pc = 0;  ///< critical pressure [bar]

  /// The record of the ordered pair (i, j), counted from 0.
  velquor_pair& pair(std::size_t i, std::size_t j) { return pairs[i + VELQUOR_MAX_COMPONENTS * j]; }
};

std::vector<std::string_view> pure_names();
std::vector<std::string_view> mixture_names();

/// A pure fluid or a mixture.
std::optional<Fluid> find(std::string_view name);

/// The measured normal boiling point [K] of a pure fluid that has one.
std::optional<double> normal_boiling_point(std::string_view name);

/// Makes the fluid libvelquor's current one, and returns the library's error code.
std::int32_t set(const Fluid& fluid);

/// The same by name; VELQUOR_BAD_FLUID for an unknown one.
std::int32_t set(std::string_view name);

}  // namespace fluids
