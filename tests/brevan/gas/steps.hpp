// Calls of the model's exported steps, which work on a stored mixture in SI units.
#pragma once

#include <gmock/gmock.h>

#include "brevan/gas/mixtures.hpp"
#include "brevan/gas/modules/modules.hpp"

namespace test::gas {

inline constexpr double R = 8.3143;
inline constexpr double undefined = ORVALIS_UNDEFINED;

/// For tests on the project's species data.
class WithSpecies : public testing::Test {
 protected:
  WithSpecies() {
    use_project_data();
    brevan::bv_fluiddata::readgas();
  }
};

inline void store(const Mixture& mixture) {
  brevan::bv_fluiddata::storeidx(mixture.n, mixture.names.data(), Mixture::name_length);
}

/// step(values..., mixture), with the mixture stored first.
template <class Step, class... Values>
double of(const Mixture& mixture, Step step, Values... values) {
  store(mixture);
  return step(values..., mixture.n, mixture.names.data(), mixture.x.data(), Mixture::name_length);
}

/// step(name, values...)
template <class Step, class... Values>
auto named(std::string_view name, Step step, Values... values) {
  return step(name.data(), values..., name.size());
}

inline auto close_to(double expected, double relative = 1e-12) {
  return testing::DoubleNear(expected, relative * std::abs(expected));
}

template <class Function>
double slope(Function f, double x) {
  const double step = 1e-4 * x;
  return (f(x + step) - f(x - step)) / (2 * step);
}

}  // namespace test::gas
