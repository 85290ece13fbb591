// bv_prop on five-component air, with a new state on every call.
#include <vector>

#include "brevan/gas/round_trip.hpp"
#include "common/ceiling.hpp"

namespace {

using namespace test::gas;

// Times property requests on inputs prepared beforehand, so that the loop holds little but the
// request. The two letters of inputspec name the given values: for "hs", h and s are first
// computed from the sampled P and T.
constexpr size_t states = 256;

void gas_air(benchmark::State& state, std::string_view inputspec, std::string_view outputspec,
             double ceiling) {
  use_project_data();
  std::vector<std::pair<double, double>> inputs;
  for (size_t i = 0; i < states; ++i) {
    const auto [P, T] = sampled_state(i);
    inputs.emplace_back(dry_air.at(P, T, inputspec.substr(0, 1)),
                        dry_air.at(P, T, inputspec.substr(1, 1)));
  }
  size_t i = 0;
  int32_t errors = 0;
  for (auto _ : state) {
    const auto [first, second] = inputs[i++ % states];
    // Or-ing keeps a single failure visible to the end, since no later zero can clear it.
    errors |= dry_air.prop(inputspec, first, second, outputspec).error;
  }
  bench::require(state, errors == 0);
  bench::at_most(state, ceiling);
}
BENCHMARK_CAPTURE(gas_air, PT, "PT", "s", 35);
BENCHMARK_CAPTURE(gas_air, Ph, "Ph", "s", 100);
BENCHMARK_CAPTURE(gas_air, hs, "hs", "v", 5000);

}  // namespace
