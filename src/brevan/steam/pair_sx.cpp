// Entropy and quality. Every line of constant quality ends in the critical point, so the iteration
// follows the straight line from there through its current point (T, sm) to the given entropy:
//   T <- Tc + (s - sc)/(sm - sc) (T - Tc)
#include <algorithm>
#include <cmath>
#include <utility>

#include "brevan/steam/bracket.hpp"
#include "brevan/steam/input_pairs.hpp"
#include "brevan/steam/margin.hpp"
#include "brevan/steam/messages.hpp"
#include "brevan/steam/preparation.hpp"
#include "brevan/steam/saturation.hpp"
#include "brevan/steam/wet.hpp"

namespace brevan::steam {
namespace {

constexpr double critical_entropy = 4.442864888;  // kJ/(kg K)
constexpr double refused_entropy = 4.44286488;  // kJ/(kg K): the critical point as a host gives it
constexpr int max_iterations = 1000;

struct Request {
  double s, x, eps;

  double mixture_entropy(Region region, double T, double highest_volume) const {
    return value_of(entropy, wet_state({region, x, T}, pws_pt(T), eps, highest_volume));
  }

  double trial_entropy(double T) const {
    return mixture_entropy(wet_region_at(T), T, rounded_highest_volume);
  }
};

double entropy_tolerance(const Request& r) { return std::max(r.eps, r.s * r.eps); }

/// For an iteration that swings about its root without closing in.
StatePair search_between(const Request& r, double T1, double T2) {
  const auto f = [&](double T) { return r.trial_entropy(T) - r.s; };
  Bracket bracket = {T1, T2, f(T1), f(T2)};
  if (!bracket.encloses_root()) return no_state;
  const double T = narrow(f, bracket, {r.s, r.eps}, Zero::changes_sign).x;
  return {wet_region_at(T), r.x, T};
}

StatePair iterate(const Request& r) {
  double T = triple_temperature, previous = T;
  for (int pass = 0; pass < max_iterations; ++pass) {
    const double sm = r.trial_entropy(T);
    const double share = (r.s - critical_entropy) / (sm - critical_entropy);
    const double next =
        std::max(critical_temperature + share * (T - critical_temperature), triple_temperature);
    if (std::abs(next - T) <= r.eps * T || std::abs(sm - r.s) <= entropy_tolerance(r)) {
      return {wet_region_at(T), r.x, next};
    }
    if (!(next <= critical_temperature)) return no_state;
    previous = std::exchange(T, next);
  }
  return search_between(r, previous, T);
}

/// The iteration also comes to rest against its lower limit, where there need be no root: a result
/// there must meet the entropy as the iteration does. Elsewhere the regions' seams may stand
/// between the two.
bool hits(const Request& r, const StatePair& state) {
  if (state.region == Region::none || state.T > critical_temperature) return false;
  const double sm = r.mixture_entropy(state.region, state.T, region3_highest_volume);
  if (state.T == triple_temperature) return std::abs(sm - r.s) <= entropy_tolerance(r);
  return entropy_miss.agree(sm, r.s);
}

/// The iteration's trials are its own: a request reports only what its result reports, once it is
/// judged to be the state.
StatePair solve(const Request& r) {
  const Quiet quiet;
  const StatePair state = [&] {
    const TrialReports trial_reports;
    const StatePair found = iterate(r);
    return hits(r, found) ? found : no_state;
  }();
  if (state.region == Region::none || quiet.still()) return state;
  forget_prepared_states();
  hits(r, state);
  return state;
}

}  // namespace

Region pwsrsx(double& s, double& x, const double& eps) {
  if (s == refused_entropy) {
    write_refusal(" POINT IS BELOW CRITICAL POINT ", Notation::leading_zero, {{" S=", s}});
    return Region::none;
  }
  const Request request = {s, x, eps};
  if (const StatePair state = solve(request); state.region != Region::none) {
    return hand_back(state, s, x);
  }
  write_refusal(" POINT IS NOT IN WET-REGION ", Notation::leading_zero, {{" S=", s}, {" X=", x}});
  return Region::none;
}

}  // namespace brevan::steam
