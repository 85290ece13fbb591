// What the tests of libvelquor share.
#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "fluids/fluid_library.hpp"
#include "velquor/states.hpp"

namespace test::velquor {

inline void use(const fluids::Fluid& fluid) {
  const std::int32_t error = fluids::set(fluid);
  if (error != VELQUOR_OK) throw std::runtime_error("set_fluid: " + std::to_string(error));
}

inline void use(std::string_view name) { use(fluids::find(name).value()); }

/// Matches a number within a share of the expected one.
inline auto close_to(double expected, double share) {
  return testing::DoubleNear(expected, share * std::abs(expected));
}

/// df/dx by central differences of fourth order.
template <class Function>
double slope(Function f, double x, double h) {
  return (8 * (f(x + h) - f(x - h)) - (f(x + 2 * h) - f(x - 2 * h))) / (12 * h);
}

}  // namespace test::velquor
