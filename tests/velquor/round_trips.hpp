// Round trips: states drawn from the whole range of a fluid, and asked for again by each pair.
#pragma once

#include <functional>
#include <map>
#include <random>
#include <vector>

#include "velquor/states.hpp"

namespace test::velquor {

/// As many liquid, vapour, supercritical and two-phase states of the current fluid, evenly in T, q
/// and ln P. Those that cannot be solved in the first place are kept, with their code.
inline std::vector<State> draw_states(int count) {
  const Limits limits;
  std::mt19937 bits(1);
  const auto between = [&](double a, double b) { return a + (b - a) * (bits() + 0.5) * 0x1p-32; };
  const auto at_pressure = [&](double T, double low, double high) {
    return solve(tp, T, std::exp(between(std::log(low), std::log(high))));
  };
  std::vector<State> states;
  while (std::ssize(states) < count) {
    const double T = between(limits.Tmin, limits.Tc);
    const State bubble = solve(tq, T, 0);
    const State dew = solve(tq, T, 1);
    if (bubble.solved() && dew.solved() && dew.P < limits.Pmin) continue;
    states.push_back(bubble.solved() ? at_pressure(T, bubble.P, limits.Pmax) : bubble);
    states.push_back(dew.solved() ? at_pressure(T, limits.Pmin, dew.P) : dew);
    states.push_back(at_pressure(between(limits.Tc, limits.Tmax), limits.Pmin, limits.Pmax));
    states.push_back(solve(tq, T, between(0, 1)));
  }
  return states;
}

/// Whether a solved state's quality fits its code: strictly between 0 and 1 for two phases,
/// exactly 0 or 1 for one.
inline bool has_fitting_quality(const State& state) {
  if (state.error == VELQUOR_TWO_PHASE) return state.q > 0 && state.q < 1;
  return state.q == 0 || state.q == 1;
}

/// Whether a solved state is finite, has a quality that fits its code, and has its two given
/// values when a direct solver works it out afresh: one of tp, tv, tq and pq must solve it again.
/// (Near a pure fluid's critical point the saturation pressure is a substitute, and there only pq
/// may bring back a two-phase state found at its P.)
inline bool is_sound(const Pair& pair, const State& state) {
  constexpr double share = 2e-5;
  if (!state.is_finite() || !has_fitting_quality(state)) return false;
  for (const Pair& direct : {tp, tv, tq, pq}) {
    const State again = solve(direct, state);
    if (!again.solved()) continue;
    if (agree(pair.first, state, again, share) && agree(pair.second, state, again, share))
      return true;
  }
  return false;
}

struct Tally {
  int asked = 0;
  int returned = 0;   ///< came back as the same state
  int elsewhere = 0;  ///< came back as another state that has the same two values
  int unsound = 0;    ///< came back as a success, wrongly
  std::map<std::int32_t, int> refusals;

  double share() const { return static_cast<double>(returned) / asked; }
};

/// Sees each state asked for and its answer.
using Observer = std::function<void(const State& known, const State& answer)>;

/// Asks for each state that the pair can describe.
inline void add_round_trips(const Pair& pair, const std::vector<State>& states, bool pure,
                            Tally& tally, const Observer& observe = {}) {
  constexpr double share = 1e-5;
  for (const State& known : states) {
    const bool split = known.error == VELQUOR_TWO_PHASE;
    if (!known.solved() || (pair.has_quality() && !split)) continue;
    if (pair.code == VELQUOR_TP && pure && split) continue;
    ++tally.asked;
    const State state = solve(pair, known);
    if (observe) observe(known, state);
    if (!state.solved()) {
      ++tally.refusals[state.error];
    } else if (!is_sound(pair, state)) {
      ++tally.unsound;
    } else if (agree(&State::T, known, state, share) && agree(&State::h, known, state, share) &&
               agree(&State::s, known, state, share)) {
      ++tally.returned;
    } else {
      ++tally.elsewhere;
    }
  }
}

}  // namespace test::velquor
