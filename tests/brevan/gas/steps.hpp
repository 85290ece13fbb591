// Calls of the model's exported steps, which work on a stored mixture in SI units.
#pragma once

#include <gmock/gmock.h>

#include "brevan/gas/mixtures.hpp"
#include "brevan/gas/modules/modules.hpp"
#include "brevan/gas/requests.hpp"

namespace test::gas {

inline constexpr double R = 8.3143;
inline constexpr double undefined = ORVALIS_UNDEFINED;

/// Each test begins where a process that has just loaded the library begins: no species table and
/// none tried, no mixture, and no scale for the water. The data folder is the project's.
class FreshLibrary : public testing::Test {
 protected:
  FreshLibrary() {
    brevan::gas::start_afresh();
    use_project_data();
  }
};

/// For tests on the project's species data.
class WithSpecies : public FreshLibrary {
 protected:
  WithSpecies() { brevan::bv_fluiddata::readgas(); }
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
