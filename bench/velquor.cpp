// libvelquor: single requests, each with a new state.
#include <cmath>
#include <vector>

#include "common/ceiling.hpp"
#include "fluids/fluid_library.hpp"
#include "velquor/states.hpp"

namespace {

using namespace test::velquor;

// Times single calls of solve for one fluid and input pair, and holds each benchmark to its own
// ceiling. The states are drawn before the timed loop, either as superheated vapour or as a
// two-phase mixture. The loop then cycles through them and passes each known state back through
// the pair under test.
constexpr int state_count = 1024;

/// The i-th of a sequence that fills the range evenly, whatever its length.
double spread(int i, double irrational, double low, double high) {
  // For i = 3 and the root of 2, the fractional part of 4.2426 is 0.2426, so the range 275 to 310
  // gives about 283.5.
  return low + (high - low) * std::fmod(i * irrational, 1.0);
}

double saturation_temperature(int i) { return spread(i, std::sqrt(2), 275, 310); }

State vapour(int i) {
  const State dew = solve(tq, saturation_temperature(i), 1);
  return solve(tp, dew.T + spread(i, std::sqrt(3), 5, 60), dew.P);
}

State two_phase(int i) {
  return solve(tq, saturation_temperature(i), spread(i, std::sqrt(3), 0.05, 0.95));
}

void requests(benchmark::State& run, const char* fluid, Pair pair, State draw(int),
              double ceiling) {
  // The fluid has to be set first, because draw already solves for states of it.
  bool answered = fluids::set(fluid) == VELQUOR_OK;
  std::vector<State> states;
  for (int i = 0; i < state_count; ++i) states.push_back(draw(i));

  std::size_t next = 0;
  for (auto _ : run) {
    const State& known = states[next++ % state_count];
    // One unsolved state or one differing error code clears the flag for the rest of the run.
    answered &= known.solved() && solve(pair, known).error == known.error;
  }
  bench::require(run, answered);
  bench::at_most(run, ceiling);
}

BENCHMARK_CAPTURE(requests, propane_tp_vapour, "propane", tp, vapour, 350);
BENCHMARK_CAPTURE(requests, propane_pq, "propane", pq, two_phase, 1'200);
BENCHMARK_CAPTURE(requests, propane_ph_vapour, "propane", ph, vapour, 6'500);
BENCHMARK_CAPTURE(requests, propane_ph_two_phase, "propane", ph, two_phase, 4'000);
BENCHMARK_CAPTURE(requests, propane_pentane_tp_vapour, "propane_pentane", tp, vapour, 2'500);
BENCHMARK_CAPTURE(requests, propane_pentane_tp_two_phase, "propane_pentane", tp, two_phase, 2'500);
BENCHMARK_CAPTURE(requests, propane_pentane_ph_two_phase, "propane_pentane", ph, two_phase,
                  150'000);

}  // namespace
