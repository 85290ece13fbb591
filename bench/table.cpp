// libgridova on the one-zone table of carbon dioxide: requests, generation and loading.
#include <malloc.h>

#include <cmath>

#include "common/ceiling.hpp"
#include "common/scratch_folder.hpp"
#include "common/silence.hpp"
#include "gridova/table/carbon_dioxide.hpp"
#include "gridova/table/client.hpp"

namespace {

constexpr int state_count = 1 << 16;  // more than the cells, so that no cache keeps them all
constexpr std::string_view file = "co2.gdv";

/// Writes the mesh with so many nodes along each side, and returns how much longer than the
/// reference mesh it may take: n log n.
double write_mesh(std::int64_t side) {
  static const test::ScratchFolder folder;
  mesh_maker::write(mesh_maker::one_zone(test::with_side(test::gas_region, static_cast<int>(side))),
                    GRIDOVA_DEFAULT_MESH);
  const auto work = [](double nodes) { return nodes * std::log(nodes); };
  return work(static_cast<double>(side * side)) /
         work(test::gas_region.columns * test::gas_region.rows);
}

bool generate_quietly(const test::TableSettings& settings) {
  const test::Silence silence;
  return test::generate(settings) == support::no_errors;
}

void request(benchmark::State& state, std::string_view pair) {
  static const auto states = test::states_within(test::gas_region, state_count);
  std::vector<std::array<double, 2>> inputs;
  for (const auto& x : states) {
    inputs.push_back({test::by_letter(x, pair[0]), test::by_letter(x, pair[1])});
  }
  write_mesh(test::gas_region.rows);
  bool answered = generate_quietly({});

  support::FixedText<80> error;
  std::size_t next = 0;
  for (auto _ : state) {
    const auto& [first, second] = inputs[next++ % state_count];
    double c;
    gridova_mp_gdv_prop_(pair.data(), "c", &first, &second, &c, error.data(), 2, 1, error.size());
    answered &= c > 0;
  }
  bench::require(state, answered);
  bench::at_most(state, 40);
}
BENCHMARK_CAPTURE(request, ph, "ph")->Iterations(4 * state_count);
BENCHMARK_CAPTURE(request, pt, "pt")->Iterations(4 * state_count);

void generate(benchmark::State& state) {
  bench::at_most(state, 1.5e8 * write_mesh(state.range(0)));
  for (auto _ : state) bench::require(state, generate_quietly({.file = file}));
}
BENCHMARK(generate)->ArgName("side")->Arg(100)->Arg(317)->Iterations(1);

void load(benchmark::State& state) {
  bench::at_most(state, 2.4e7 * write_mesh(state.range(0)));
  bench::require(state, generate_quietly({.file = file}));
  ::malloc_trim(0);  // like a new process, a table of any size gets its memory from the system
  for (auto _ : state) bench::require(state, test::use_table(file) == support::no_errors);
}
BENCHMARK(load)->ArgName("side")->Arg(100)->Arg(317)->Iterations(1);

}  // namespace
