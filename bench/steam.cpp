// vudeze on superheated steam, with a new state on every call.
#include <cmath>
#include <string_view>
#include <vector>

#include "brevan/steam/round_trip.hpp"
#include "common/ceiling.hpp"

namespace {

using steam_test::State;

// Times steam requests over a fixed sample of states and checks the first value of each answer
// against the state it came from. steam() draws the sample once, and the three benchmarks share
// it; pointers to State members choose the two inputs and the value to check.
constexpr std::size_t state_count = 1024;

const std::vector<State>& steam() {
  static const std::vector<State> states = [] {
    steam_test::silence_reports();
    steam_test::Sampler sampler;
    std::vector<State> sample(state_count);
    for (State& state : sample) state = sampler.next({"steam", PWS_VAPOUR, 350, 700, 0.05, 150});
    return sample;
  }();
  return states;
}

/// The first name of the list must be that of `wanted`.
void run(benchmark::State& timer, pws_input_pair* pair, double State::*x1, double State::*x2,
         std::string_view list, double State::*wanted, double ceiling) {
  const std::vector<State>& states = steam();
  std::size_t next = 0;
  bool right = true;
  for (auto _ : timer) {
    const State& state = states[next++ % state_count];
    // Room for three results, as many as the longest list here asks for.
    double y[3] = {};
    vudeze_(pair, &(state.*x1), &(state.*x2), list.data(), y, list.size());
    // The tolerance is absolute, and a NaN fails it too; one miss makes the whole run count as
    // failed.
    right &= std::abs(y[0] - state.*wanted) < 1e-3;
  }
  bench::require(timer, right);
  bench::at_most(timer, ceiling);
}

BENCHMARK_CAPTURE(run, pt_to_h_s_v, pwsrpt_, &State::P, &State::T, "H,S,V.", &State::h, 40)
    ->Name("steam (P,T) to h, s, v");
BENCHMARK_CAPTURE(run, ph_to_t, pwsrph_, &State::P, &State::h, "T.", &State::T, 170)
    ->Name("steam (P,h) to T");
BENCHMARK_CAPTURE(run, hs_to_t_p, pwsrhs_, &State::h, &State::s, "T,P.", &State::T, 600)
    ->Name("steam (h,s) to P, T");

}  // namespace
