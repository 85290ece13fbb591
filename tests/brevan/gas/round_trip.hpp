// Round trips: from P and T to the values of an input pair, and back.
#pragma once

#include "brevan/gas/mixtures.hpp"

namespace test::gas {

struct State {
  double P;  ///< bar
  double T;  ///< degrees Celsius
};

/// State i of a sequence that evenly fills 0.05 to 100 bar and 250 to 2500 K, in logarithms.
inline State sampled_state(int i) {
  constexpr double plastic_number = 1.324717957244746;
  const double a = std::fmod(0.5 + i / plastic_number, 1);
  const double b = std::fmod(0.5 + i / (plastic_number * plastic_number), 1);
  return {0.05 * std::pow(100 / 0.05, a), 250 * std::pow(2500 / 250.0, b) - 273.15};
}

struct Tally {
  int same = 0;     ///< the state came back: P within 1e-4 of itself and T within 0.01 K
  int other = 0;    ///< another state that has both values
  int refused = 0;  ///< an error code
  int wrong = 0;    ///< no error code, and a state without the values
  int open = 0;     ///< the pair does not fix the pressure, and says so

  /// Of the states that the pair fixes.
  double percent(int count) const { return 100.0 * count / (same + other + refused + wrong); }
};

/// Without water that condenses, h and u depend on the temperature alone.
inline bool fixes_the_state(std::string_view inputspec, const Mixture& mixture) {
  return mixture.has_water() || (inputspec != "Th" && inputspec != "Tu");
}

/// How closely a state is promised to have the value of an input letter.
inline double tolerance_of(char letter, double value) {
  if (letter == 'h' || letter == 'u') return 0.01;
  return letter == 's' || letter == 'T' ? 1e-5 : 1e-5 * value;
}

inline bool has_value(const Mixture& mixture, State state, char letter, double value) {
  const double found = mixture.at(state.P, state.T, {&letter, 1});
  return std::abs(found - value) <= tolerance_of(letter, value);
}

/// Whether h or u on the isotherm of a state is the same at half or at twice its pressure, within
/// the solver's tolerance.
inline bool leaves_pressure_open(const Mixture& mixture, std::string_view inputspec, State state) {
  const std::string_view letter = inputspec.substr(1, 1);
  const double value = mixture.at(state.P, state.T, letter);
  const auto same_at = [&](double P) {
    return std::abs(mixture.at(P, state.T, letter) - value) <= 1e-9;
  };
  return inputspec[0] == 'T' && (same_at(state.P / 2) || same_at(state.P * 2));
}

inline void round_trip(const Mixture& mixture, std::string_view inputspec, State state,
                       Tally& tally) {
  const double first = mixture.at(state.P, state.T, inputspec.substr(0, 1));
  const double second = mixture.at(state.P, state.T, inputspec.substr(1, 1));
  const auto [P, error] = mixture.prop(inputspec, first, second, "P");
  const double T = error ? NAN : mixture.prop(inputspec, first, second, "T").value;
  if (error == BREVAN_PRESSURE_NOT_FIXED && leaves_pressure_open(mixture, inputspec, state)) {
    ++tally.open;
  } else if (error) {
    ++tally.refused;
  } else if (!has_value(mixture, {P, T}, inputspec[0], first) ||
             !has_value(mixture, {P, T}, inputspec[1], second)) {
    ++tally.wrong;
  } else {
    const bool same = std::abs(P / state.P - 1) <= 1e-4 && std::abs(T - state.T) <= 0.01;
    ++(same ? tally.same : tally.other);
  }
}

}  // namespace test::gas
