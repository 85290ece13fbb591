// The pairs that no equation can be solved for directly. (h, s) and (u, s) search the temperature
// along the isentrope; (v, h), (v, s) and (v, u) search the pressure along the isochore.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string_view>

#include "brevan/steam/boundary.hpp"
#include "brevan/steam/bracket.hpp"
#include "brevan/steam/constants.hpp"
#include "brevan/steam/input_pairs.hpp"
#include "brevan/steam/margin.hpp"
#include "brevan/steam/messages.hpp"
#include "brevan/steam/nested_starts.hpp"
#include "brevan/steam/preparation.hpp"
#include "brevan/steam/saturation.hpp"
#include "brevan/steam/wet.hpp"

namespace brevan::steam {
namespace {

constexpr double probe_pressure = 1;     // bar: splits an isochore's five decades of pressure
constexpr double vs_lowest_limit = 990;  // bar: keeps the two start values of (v, s) apart

/// A property that can be given.
struct Quantity {
  const Property& property;
  std::string_view label;
  Margin miss;
};

constexpr Quantity given_v = {volume, " V=", volume_miss};
constexpr Quantity given_h = {enthalpy, " H=", energy_miss};
constexpr Quantity given_s = {entropy, " S=", entropy_miss};
constexpr Quantity given_u = {internal_energy, " U=", energy_miss};

/// A line along which one quantity is fixed. A position on it is a temperature or a pressure.
struct Path {
  const Quantity& fixed;
  StatePair (*state_at)(double position, double fixed, double eps);
  double (*saturation_pressure)(const double& position);
  /// Whether every state that a trial prepares lies on one isotherm, so that a trial done again
  /// could only leave the regions as it found them, unless one of the states was out of range.
  bool isothermal;
};

constexpr Path isentrope = {given_s, state_at_ts, pws_pt, true};
constexpr Path isochore = {given_v, state_at_pv, [](const double& P) { return P; }, false};

State state_on(const Path& path, double position, double fixed, double eps, double highest_volume) {
  const StatePair pair = path.state_at(position, fixed, eps);
  if (!is_wet(pair.region)) return {pair};
  return wet_state(pair, path.saturation_pressure(position), eps, highest_volume);
}

double trial(const Property& y, const Path& path, double position, double fixed, double eps) {
  return value_of(y, state_on(path, position, fixed, eps, rounded_highest_volume));
}

/// A trial's position, and its state if the state is all that the same trial again would give.
struct LastTrial {
  double position = NAN;
  std::optional<StatePair> repeatable;
};

/// The states that the trials of one search found, by position.
class Trials {
 public:
  void add(double position, const StatePair& pair) {
    if (count_ < std::ssize(tried_)) tried_[count_++] = {position, pair};
  }

  /// The state last found at a position.
  std::optional<StatePair> at(double position) const {
    for (auto k = count_; k-- > 0;) {
      if (tried_[k].position == position) return tried_[k].pair;
    }
    return std::nullopt;
  }

 private:
  struct Trial {
    double position;
    StatePair pair;
  };
  std::array<Trial, 2 * max_passes + 2> tried_ = {};  // the two start values and two a pass
  std::ptrdiff_t count_ = 0;
};

/// How far apart the two ends of a closed bracket may find their states and still have found one:
/// relative to a pressure or a volume, to the temperature in kelvin, or as a quality.
constexpr double one_state_spread = 1e-6;

bool is_one_state(const StatePair& a, const StatePair& b) {
  const auto near = [](double x, double y, double scale) {
    return std::abs(x - y) <= one_state_spread * scale;
  };
  const double first_scale = is_wet(a.region) ? 1 : std::max(std::abs(a.first), std::abs(b.first));
  return a.region == b.region && near(a.first, b.first, first_scale) &&
         near(a.T, b.T, a.T + celsius_zero);
}

/// How a search ended, as far as its result can be trusted.
enum class Ending {
  met,        ///< a trial met the tolerance
  one_state,  ///< the bracket closed on one state about a change of sign: the root is as near as
              ///< the search can get
  seam,       ///< the bracket closed between two regions, whose equations do not meet exactly
  astray,     ///< the bracket closed between two states of one region, on one state without a
              ///< change of sign, or across the saturation line up to 350 °C; or the passes ran
              ///< out
};

/// Whether two regions meet without a gap: up to 350 °C the wet states are mixtures of the
/// saturated states of regions 1 and 2, which are those regions' own states at the saturation
/// pressure. A bracket closed across that line has no root in it that the search could miss.
bool meet_without_gap(Region a, Region b) {
  const auto saturated_end = [](Region r) { return r == Region::liquid || r == Region::vapour; };
  return (a == Region::wet && saturated_end(b)) || (b == Region::wet && saturated_end(a));
}

Ending ending_of(const Root& root, const Bracket& bracket, const Trials& trials) {
  if (root.found && !root.closed) return Ending::met;
  const auto a = trials.at(bracket.a), b = trials.at(bracket.b);
  if (!root.closed || !a || !b) return Ending::astray;
  if (a->region != b->region) {
    return meet_without_gap(a->region, b->region) ? Ending::astray : Ending::seam;
  }
  // Without a change of sign the bracket closed where the path comes nearest to the given value,
  // or against the end of its range.
  return is_one_state(*a, *b) && bracket.encloses_root() ? Ending::one_state : Ending::astray;
}

/// How near a seam a result must lie for the margins to hold: in °C about 350 °C, where region 1
/// meets region 3 and the wet states of both sides meet, and as a share of the pressure about the
/// boundary of regions 2 and 3 and the saturation pressure above 350 °C, where region 3 meets
/// the wet states. The saturation line up to 350 °C is no seam: see `meet_without_gap`.
constexpr double seam_temperature_width = 1;
constexpr double seam_pressure_share = 0.01;

bool lies_by_a_seam(const State& state) {
  const double T = state.pair.T, P = value_of(pressure, state);
  if (std::abs(T - region3_lowest_temperature) <= seam_temperature_width) return true;
  if (T <= region3_lowest_temperature) return false;
  const auto near = [P](double seam) { return std::abs(P - seam) <= seam_pressure_share * P; };
  if (T <= critical_temperature && near(pws_pt(T))) return true;
  return T <= region3_highest_temperature && near(boundary_pressure(T));
}

/// A pressure that is not positive, or a temperature that is not a number, is no state.
bool is_a_state(const State& state) {
  return value_of(pressure, state) > 0 && std::isfinite(state.pair.T);
}

/// How near to a given value [relative] a result that the search did not end on must come. The
/// search's tolerance, eps, holds for the trial it ends on; the result is worked out once more.
/// Where the given energy or entropy is near its zero at the triple point, it is taken as 1.
constexpr double result_resolution = 100;  // times eps

double resolution_scale(const Property& property, double value) {
  return &property == &volume ? std::abs(value) : std::max(std::abs(value), 1.0);
}

/// Whether a state prepared by the equation of region 1 or 2 lies where that equation holds: the
/// liquid up to 350 °C from the saturation pressure to the highest pressure, the vapour up to
/// 800 °C below the saturation pressure, or above 350 °C below the boundary of region 3.
bool lies_in_its_region(const StatePair& pair) {
  const double P = pair.first, T = pair.T;
  if (!(P > 0 && T >= triple_temperature)) return false;
  if (pair.region == Region::liquid) {
    return T <= region3_lowest_temperature && P <= highest_pressure && P >= pws_pt(T);
  }
  if (T > highest_temperature || P < triple_pressure) return false;
  if (T <= region3_lowest_temperature) return P <= pws_pt(T);
  return P <= (T <= region3_highest_temperature ? boundary_pressure(T) : highest_pressure);
}

/// Newton's method on (P, T) for two given values at once, in region 1 or 2, whose equations are
/// functions of (P, T). Its Jacobian is taken by central differences, each step a share of P and
/// of T in kelvin. A correction that would take P below `refinement_least_pressure_share` of
/// itself is shortened to that, both its parts alike: a liquid's pressure may start hundreds of
/// times too high. It ends once a correction is below `refinement_convergence` of P and of T in
/// kelvin, or after `refinement_steps` corrections.
constexpr int refinement_steps = 16;
constexpr double refinement_difference = 1e-6;
constexpr double refinement_least_pressure_share = 0.1;
constexpr double refinement_convergence = 1e-8;

std::optional<StatePair> refined(const StatePair& start, const Quantity& first, double y1,
                                 const Quantity& second, double y2) {
  if (start.region != Region::liquid && start.region != Region::vapour) return std::nullopt;
  const Region region = start.region;
  double P = start.first, T = start.T;
  // The residuals are scaled as the result resolution scales them, so that both weigh alike.
  const double scale1 = resolution_scale(first.property, y1);
  const double scale2 = resolution_scale(second.property, y2);
  const auto residuals = [&](double p, double t) {
    const StatePair pair = {region, p, t};
    return std::array{(single_phase_value(first.property, pair) - y1) / scale1,
                      (single_phase_value(second.property, pair) - y2) / scale2};
  };
  for (int step = 0; step < refinement_steps; ++step) {
    if (!(P > 0) || !std::isfinite(T)) return std::nullopt;
    const double dP = refinement_difference * P;
    const double dT = refinement_difference * (T + celsius_zero);
    const auto r = residuals(P, T);
    const auto up_P = residuals(P + dP, T), down_P = residuals(P - dP, T);
    const auto up_T = residuals(P, T + dT), down_T = residuals(P, T - dT);
    const double a = (up_P[0] - down_P[0]) / (2 * dP), b = (up_T[0] - down_T[0]) / (2 * dT);
    const double c = (up_P[1] - down_P[1]) / (2 * dP), d = (up_T[1] - down_T[1]) / (2 * dT);
    const double determinant = a * d - b * c;
    if (!(std::isfinite(determinant) && determinant != 0)) return std::nullopt;
    double correction_P = (d * r[0] - b * r[1]) / determinant;
    double correction_T = (a * r[1] - c * r[0]) / determinant;
    if (P - correction_P < refinement_least_pressure_share * P) {
      const double shortened = (1 - refinement_least_pressure_share) * P / correction_P;
      correction_P *= shortened;
      correction_T *= shortened;
    }
    P -= correction_P;
    T -= correction_T;
    if (std::abs(correction_P) <= refinement_convergence * std::abs(P) &&
        std::abs(correction_T) <= refinement_convergence * (T + celsius_zero)) {
      const StatePair pair = {region, P, T};
      if (!(P > 0) || !std::isfinite(T) || !lies_in_its_region(pair)) return std::nullopt;
      return pair;
    }
  }
  return std::nullopt;
}

/// The state on a path at which `sought` is y. A search also ends where there is no root, so the
/// result must show both values: as the search itself resolves them, or within the margins by
/// which the equations of two regions disagree where they meet, if its bracket closed on one state
/// about a change of sign, or if it ended otherwise than astray by a seam.
StatePair search(const Path& path, double fixed, const Quantity& sought, double y, Interval start,
                 double eps) {
  LastTrial last;
  Trials trials;
  const auto f = [&](double position) {
    const Quiet quiet;
    const State state = state_on(path, position, fixed, eps, rounded_highest_volume);
    const double residual = value_of(sought.property, state) - y;
    // A wet state's phases are searched from other start values at the end.
    const bool repeatable = path.isothermal && !is_wet(state.pair.region) && quiet.still();
    last = {position, repeatable ? std::optional(state.pair) : std::nullopt};
    trials.add(position, state.pair);
    return residual;
  };
  Bracket bracket = {start.a, start.b};
  const Root root = [&] {
    const TrialReports trial_reports;
    return find_root(f, bracket, {y, eps});
  }();
  const Ending ending = ending_of(root, bracket, trials);
  const auto result = [&] {
    return root.x == last.position && last.repeatable
               ? State{*last.repeatable}
               : state_on(path, root.x, fixed, eps, region3_highest_volume);
  };
  const auto resolves = [&](double found, const Quantity& q, double value) {
    return std::abs(found - value) <= result_resolution * eps * resolution_scale(q.property, value);
  };
  const auto accepts = [&](const State& state) {
    const auto has = [&](const Quantity& q, double value) {
      const double found = value_of(q.property, state);
      if (resolves(found, q, value)) return true;
      if (ending == Ending::astray || !q.miss.agree(found, value)) return false;
      return ending == Ending::one_state || lies_by_a_seam(state);
    };
    return is_a_state(state) && has(sought, y) && has(path.fixed, fixed);
  };
  const auto gives_back_both = [&](const State& state) {
    return is_a_state(state) && resolves(value_of(sought.property, state), sought, y) &&
           resolves(value_of(path.fixed.property, state), path.fixed, fixed);
  };
  // A result of region 1 or 2 that misses a value is taken on to the state that has both, if that
  // state lies in the same region; the search along one line cannot resolve it where the given
  // values hardly change along the line.
  const auto can_be_refined = [&](const State& state) {
    return is_a_state(state) &&
           (state.pair.region == Region::liquid || state.pair.region == Region::vapour);
  };
  const auto refinement_of = [&](const State& state) -> std::optional<State> {
    const auto pair = refined(state.pair, sought, y, path.fixed, fixed);
    if (!pair || !gives_back_both(State{*pair})) return std::nullopt;
    return State{*pair};
  };
  // The result is judged as a trial first, so that a state that is refused reports nothing.
  const Quiet quiet;
  // Whether the verdict reported nothing, where a refinement that was not taken came after it.
  std::optional<bool> quiet_verdict;
  const State state = [&] {
    const TrialReports trial_reports;
    const State found = result();
    if (gives_back_both(found)) return found;
    const auto verdict = [&] {
      if (accepts(found)) return found;
      // Where the bracket closed astray, its middle may miss the value where an end has it: the
      // path crosses the value between two states that the search cannot tell apart by the
      // position.
      if (ending != Ending::astray || !root.closed) return State{no_state};
      const double nearer = std::abs(bracket.fa) <= std::abs(bracket.fb) ? bracket.a : bracket.b;
      const State at_end = state_on(path, nearer, fixed, eps, region3_highest_volume);
      return accepts(at_end) ? at_end : State{no_state};
    };
    const State given = verdict();
    // Astray, only an end that gives back both values is taken.
    if (ending == Ending::astray && given.pair.region != Region::none) return given;
    if (!can_be_refined(found)) return given;
    quiet_verdict = quiet.still();
    if (const auto refinement = refinement_of(found)) {
      quiet_verdict.reset();
      return *refinement;
    }
    // The verdict is given again, so that the refinement's trials leave the regions' prepared
    // states as the verdict alone would.
    return verdict();
  }();
  if (state.pair.region == Region::none || quiet_verdict.value_or(quiet.still())) {
    return state.pair;
  }
  // The trials of the state routine that found the result are not its own: the result is judged
  // again as a state of its own.
  forget_prepared_states();
  if (ending == Ending::astray) {
    // A search gone astray may have ended anywhere: its result is taken only if it reports nothing.
    const Quiet own;
    {
      const TrialReports trial_reports;
      accepts(state);
    }
    return own.still() ? state.pair : no_state;
  }
  // A result out of range is reported.
  accepts(state);
  return state.pair;
}

Region refuse(Labelled first, Labelled second) {
  write_refusal(" SUB-REGION CANNOT BE CALCULATED IN THIS STATE", Notation::leading_zero,
                {first, second});
  return Region::none;
}

Region solve_on_isentrope(const Quantity& sought, double& y, double& s, Interval start,
                          double eps) {
  const StatePair state = search(isentrope, s, sought, y, start, eps);
  if (state.region == Region::none) return refuse({sought.label, y}, {given_s.label, s});
  return hand_back(state, y, s);
}

Interval start_pressures(const Property& property, double v, double y, double eps) {
  auto [low, high] = isochore_pressures(v);
  if (&property == &entropy) low = std::min(low, vs_lowest_limit);
  if (low < probe_pressure && high > probe_pressure) {
    const TrialReports trial_reports;
    (trial(property, isochore, probe_pressure, v, eps) < y ? low : high) = probe_pressure;
  }
  return &property == &enthalpy ? Interval{high, low} : Interval{low, high};
}

Region solve_on_isochore(const Quantity& sought, double& v, double& y, double eps) {
  const Interval start = start_pressures(sought.property, v, y, eps);
  const StatePair state = search(isochore, v, sought, y, start, eps);
  if (state.region == Region::none) return refuse({given_v.label, v}, {sought.label, y});
  return hand_back(state, v, y);
}

}  // namespace

Region pwsrhs(double& h, double& s, const double& eps) {
  return solve_on_isentrope(given_h, h, s, hs_temperatures(s), eps);
}

Region pwsrus(double& u, double& s, const double& eps) {
  if (u < least_internal_energy) return refuse({given_u.label, u}, {given_s.label, s});
  return solve_on_isentrope(given_u, u, s, us_temperatures(s), eps);
}

Region pwsrvh(double& v, double& h, const double& eps) {
  return solve_on_isochore(given_h, v, h, eps);
}

Region pwsrvs(double& v, double& s, const double& eps) {
  return solve_on_isochore(given_s, v, s, eps);
}

Region pwsrvu(double& v, double& u, const double& eps) {
  return solve_on_isochore(given_u, v, u, eps);
}

double pws_ht(const double& T, const double& s, const double& eps) {
  return trial(enthalpy, isentrope, T, s, eps);
}

double pws_ut(const double& T, const double& s, const double& eps) {
  return trial(internal_energy, isentrope, T, s, eps);
}

double pws_hp(const double& P, const double& v, const double& eps) {
  return trial(enthalpy, isochore, P, v, eps);
}

double pws_sp(const double& P, const double& v, const double& eps) {
  return trial(entropy, isochore, P, v, eps);
}

double pws_up(const double& P, const double& v, const double& eps) {
  return trial(internal_energy, isochore, P, v, eps);
}

}  // namespace brevan::steam
