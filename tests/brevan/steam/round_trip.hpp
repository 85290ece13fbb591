// Random states of every region, and what becomes of one that is asked for by two of its values.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <random>
#include <string_view>

#include "brevan/steam/listener.hpp"
#include "orvalis/brevan.h"

namespace steam_test {

struct State {
  double P = NAN, T = NAN, v = NAN, h = NAN, s = NAN, x = NAN, u = NAN;

  /// The value that a letter of a pair's name stands for.
  double operator[](char letter) const {
    return std::array{P, T, v, h, s, x, u}[std::string_view("ptvhsxu").find(letter)];
  }
};

/// All NaN if there is no state.
inline State state_of(pws_input_pair* routine, double x1, double x2) {
  constexpr std::string_view list = "P,T,V,H,S,X.";
  double y[] = {NAN, NAN, NAN, NAN, NAN, NAN};
  vudeze_(routine, &x1, &x2, list.data(), y, list.size());
  return {y[0], y[1], y[2], y[3], y[4], y[5], y[3] - 100 * y[0] * y[2]};
}

struct Pair {
  std::string_view name;
  pws_input_pair* routine;

  bool is_wet_only() const { return name[1] == 'x'; }
};

inline constexpr Pair pairs[] = {{"pt", pwsrpt_}, {"ph", pwsrph_}, {"ps", pwsrps_}, {"pu", pwsrpu_},
                                 {"pv", pwsrpv_}, {"px", pwsrpx_}, {"th", pwsrth_}, {"ts", pwsrts_},
                                 {"tu", pwsrtu_}, {"tv", pwsrtv_}, {"tx", pwsrtx_}, {"sx", pwsrsx_},
                                 {"hs", pwsrhs_}, {"us", pwsrus_}, {"vh", pwsrvh_}, {"vs", pwsrvs_},
                                 {"vu", pwsrvu_}};

/// A region, and a box around it.
struct Zone {
  std::string_view name;
  int32_t region;
  double coldest, hottest;         ///< °C
  double lowest = 0, highest = 0;  ///< bar; none for a wet region

  bool is_wet() const { return highest == 0; }
  bool suits(const Pair& pair) const { return is_wet() ? pair.name != "pt" : !pair.is_wet_only(); }
};

inline constexpr Zone zones[] = {{"liquid", PWS_LIQUID, 0.01, 350, 0.0062, 1000},
                                 {"vapour", PWS_VAPOUR, 0.01, 800, 0.0062, 1000},
                                 {"dense vapour", PWS_DENSE_VAPOUR, 350, 590, 165, 1000},
                                 {"dense liquid", PWS_DENSE_LIQUID, 350, 374.15, 165, 1000},
                                 {"dense wet", PWS_DENSE_WET, 350, 374.15},
                                 {"wet", PWS_WET, 0.01, 350}};

inline int32_t region_of(pws_input_pair* routine, double x1, double x2) {
  const double eps = 1e-8;
  return routine(&x1, &x2, &eps);
}

/// Even in T, and in x or the logarithm of P. The same states with any compiler.
class Sampler {
 public:
  State next(const Zone& zone) {
    for (;;) {
      const double T = between(zone.coldest, zone.hottest);
      if (zone.is_wet()) return state_of(pwsrtx_, T, between(0, 1));
      const double P = std::exp(between(std::log(zone.lowest), std::log(zone.highest)));
      if (region_of(pwsrpt_, P, T) == zone.region) return state_of(pwsrpt_, P, T);
    }
  }

  double between(double low, double high) {
    return low + (high - low) * (engine_() >> 11) * 0x1p-53;
  }

 private:
  std::mt19937_64 engine_;
};

/// The pressure [bar] between regions 2 and 3 at T [°C].
inline double boundary_pressure(double T) {
  const double theta = (T + 273.15) / 647.3;
  return 221.2 * (pws_cl_[0] + (pws_cl_[1] + pws_cl_[2] * theta) * theta);
}

/// Whether a state lies where the equations of two regions meet without quite agreeing: by 350 °C
/// above the saturation pressure there (regions 1 and 3), by the boundary between regions 2 and 3,
/// or on the saturation line above 350 °C, where region 3 meets the wet states whose pressure is
/// the saturation pressure's. A value given there may come back only as near as the two sides
/// agree. Up to 350 °C the saturated phases are those of regions 1 and 2 at the saturation
/// pressure, so the wet region meets them exactly: no seam.
inline bool is_on_a_seam(const State& state) {
  if (std::abs(state.T - 350) < 1 && state.P > 165) return true;
  if (state.T > 350 && state.T <= 374.15) {
    const double T = state.T;
    if (std::abs(pws_pt_(&T) - state.P) <= 1e-6 * state.P) return true;
  }
  return state.T > 350 && state.T < 591 &&
         std::abs(state.P / boundary_pressure(state.T) - 1) < 0.01;
}

/// Whether a state is an end of the wet region up to 350 °C: a saturated phase, which stands for
/// the wet states whose quality is within 1e-6 of its own as long as none of their given values
/// differs from the phase's by more than 1e-6 in its units.
inline bool is_saturated_end(const State& state) {
  const double T = state.T;
  return T <= 350 && std::abs(pws_pt_(&T) - state.P) <= 1e-6 * state.P;
}

/// Whether a state gives back a value: as near as the searches resolve it, as near as a saturated
/// end stands for its wet states, or on a seam within the margins by which the regions' equations
/// disagree there.
inline bool has_value(const State& state, char letter, double given) {
  if (letter == 'x') return std::abs(state.x - std::clamp(given, 0.0, 1.0)) <= 1e-6;
  const double miss = std::abs(state[letter] - given);
  // Energies and entropies near their zero at the triple point are judged as if they were 1.
  const bool is_caloric = letter == 'h' || letter == 'u' || letter == 's';
  if (miss <= 1e-6 * std::max(std::abs(given), is_caloric ? 1.0 : 0.0)) return true;
  if (is_saturated_end(state) && letter != 't' && miss <= 1.000001e-6) return true;
  if (!is_on_a_seam(state)) return false;
  switch (letter) {
    case 'h':
    case 'u': return miss <= 0.41;
    case 's': return miss <= 0.00061;
    case 't': return false;
    default: return miss <= 0.0021 * given;
  }
}

/// Whether an answer is the state that was asked for: the pressure within 1e-3 of itself and the
/// temperature within 0.01 K, and of a wet state the quality within 1e-3.
inline bool is_same_state(const State& asked, const State& answer) {
  const bool wet = asked.x > 0 && asked.x < 1;
  return std::abs(answer.P - asked.P) <= 1e-3 * asked.P && std::abs(answer.T - asked.T) <= 0.01 &&
         (!wet || std::abs(answer.x - asked.x) <= 1e-3);
}

enum Outcome { solved, twin, refused, warned, reported, silently_wrong, outcome_count };

struct Answer {
  State state;
  Outcome outcome;  ///< `solved` if the state gives back the two values
};

/// Reports must be silenced, so that every line is a warning or a refusal.
inline Answer ask(const Pair& pair, double x1, double x2) {
  const int32_t count = pwserr_.nerr;
  State state;
  const std::string lines = lines_of([&] { state = state_of(pair.routine, x1, x2); });
  if (lines.find("illegal region") != lines.npos) return {state, refused};
  if (has_value(state, pair.name[0], x1) && has_value(state, pair.name[1], x2))
    return {state, solved};
  return {state, !lines.empty() ? warned : pwserr_.nerr != count ? reported : silently_wrong};
}

/// `solved` if the answer is the state asked for, `twin` if it is another that gives back both
/// values. Any other answer is wrong.
inline Outcome round_trip(const Pair& pair, const State& state) {
  const Answer answer = ask(pair, state[pair.name[0]], state[pair.name[1]]);
  if (answer.outcome == refused) return refused;
  if (is_same_state(state, answer.state)) return solved;
  return answer.outcome == solved ? twin : answer.outcome;
}

struct Tally {
  std::array<int, outcome_count> counts = {};

  int total() const { return std::accumulate(counts.begin(), counts.end(), 0); }
  double share(Outcome outcome) const { return static_cast<double>(counts[outcome]) / total(); }

  Tally& operator+=(const Tally& other) {
    for (std::size_t i = 0; i < counts.size(); ++i) counts[i] += other.counts[i];
    return *this;
  }
};

/// Empty if the pair cannot give a state of the zone.
inline Tally round_trips(const Pair& pair, const Zone& zone, int count) {
  Tally tally;
  if (!zone.suits(pair)) return tally;
  Sampler sampler;
  for (int i = 0; i < count; ++i) ++tally.counts[round_trip(pair, sampler.next(zone))];
  return tally;
}

}  // namespace steam_test
