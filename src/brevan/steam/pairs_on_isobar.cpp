// Pressure with h, s, u, v or x. The first four grow with the temperature along an isobar, so their
// values on the boundaries that it crosses place the state, and a search between those finds it.
#include <algorithm>
#include <cmath>
#include <optional>

#include "brevan/steam/boundary.hpp"
#include "brevan/steam/input_pairs.hpp"
#include "brevan/steam/margin.hpp"
#include "brevan/steam/messages.hpp"
#include "brevan/steam/preparation.hpp"
#include "brevan/steam/result_check.hpp"
#include "brevan/steam/saturation.hpp"
#include "brevan/steam/searches.hpp"
#include "brevan/steam/wet.hpp"

namespace brevan::steam {
namespace {

// The neighbourhood of the critical point.
constexpr double near_critical_span = 0.1;                   // bar, to either side
constexpr Interval near_critical_volumes = {0.0025, 0.004};  // m3/kg
constexpr Interval near_critical_temperatures = {372, 376};  // °C

/// What differs between the four. Each margin says up to where the colder region reaches.
struct Rules {
  const Property& property;
  Margin miss;                   ///< of a result
  Margin liquid;                 ///< at the saturated liquid, up to 350 °C
  Margin dense_liquid;           ///< at the saturated liquid, above 350 °C
  Margin wet;                    ///< at the saturated vapour
  Margin region1;                ///< at 350 °C
  Margin region3;                ///< at the boundary to region 2
  Margin supercritical_region3;  ///< the same, above the critical pressure
  Interval region1_start;        ///< °C, for an isobar that reaches 350 °C as liquid
  Interval critical_isotherm_start = {critical_volume, region3_lowest_volume};  ///< m3/kg
  bool both_saturated_volumes_first = false;  ///< before the saturated liquid is compared
};

constexpr Interval upwards = {triple_temperature, region3_lowest_temperature};
constexpr Interval downwards = {region3_lowest_temperature, triple_temperature};

constexpr Rules by_enthalpy = {.property = enthalpy,
                               .miss = energy_miss,
                               .liquid = up_to(0),
                               .dense_liquid = below(0),
                               .wet = below(0),
                               .region1 = below(energy_margin),
                               .region3 = up_to(-energy_margin),
                               .supercritical_region3 = up_to(-energy_margin),
                               .region1_start = downwards};

constexpr Rules by_entropy(double eps) {
  return {.property = entropy,
          .miss = entropy_miss,
          .liquid = up_to(eps),
          .dense_liquid = below(0),
          .wet = below(0),
          .region1 = below(entropy_margin),
          .region3 = below(entropy_margin),
          .supercritical_region3 = up_to(entropy_margin),
          .region1_start = downwards};
}

constexpr Rules by_internal_energy = {.property = internal_energy,
                                      .miss = energy_miss,
                                      .liquid = up_to(0),
                                      .dense_liquid = up_to(0),
                                      .wet = up_to(0),
                                      .region1 = up_to(energy_margin),
                                      .region3 = up_to(energy_margin),
                                      .supercritical_region3 = up_to(energy_margin),
                                      .region1_start = upwards};

constexpr Rules by_volume = {.property = volume,
                             .miss = volume_miss,
                             .liquid = up_to(0),
                             .dense_liquid = up_to(0),
                             .wet = below(0),
                             .region1 = relative(below(volume_margin)),
                             .region3 = relative(up_to(-volume_margin)),
                             .supercritical_region3 = relative(below(-volume_margin)),
                             .region1_start = upwards,
                             .critical_isotherm_start = {region3_lowest_volume, critical_volume},
                             .both_saturated_volumes_first = true};

/// The state with the value y on the isobar P.
struct Request {
  const Rules& rules;
  double P, y, eps;

  const Property& property() const { return rules.property; }
  bool gives_volume() const { return &rules.property == &volume; }
};

/// One end of the isobar's way through a side of region 3.
struct End {
  double V, T;
};

StatePair in_region1(const Request& r, Interval start) {
  return {Region::liquid, r.P, search_temperature(r.property().region1, r.P, r.y, start, r.eps)};
}

StatePair in_region2(const Request& r, double coldest) {
  const Interval start = {coldest, highest_temperature};
  return {Region::vapour, r.P, search_temperature(r.property().region2, r.P, r.y, start, r.eps)};
}

/// With the volume known, only the temperature is left to find.
StatePair on_isochore(const Request& r, double V, Region side, Interval start) {
  return {side, V, search_temperature(pws_a3, V, r.P, start, r.eps)};
}

/// Near the critical point the isobar is so flat that its temperature no longer fixes the volume.
/// The volume still fixes the temperature, so there the two searches change places.
std::optional<StatePair> near_critical_point(const Request& r, Region side, Interval volumes) {
  if (std::abs(r.P - critical_pressure) > near_critical_span) return std::nullopt;
  const auto state_at = [&](double V) {
    return on_isochore(r, V, side, near_critical_temperatures);
  };
  const auto f = [&](double V) { return single_phase_value(r.property(), state_at(V)) - r.y; };
  const auto [least, most] = near_critical_volumes;
  if (!(f(least) < 0 && f(most) > 0)) return std::nullopt;
  Bracket bracket = {std::clamp(volumes.a, least, most), std::clamp(volumes.b, least, most)};
  return state_at(find_root(f, bracket, {r.y, r.eps}).x);
}

StatePair in_region3(const Request& r, Region side, End a, End b) {
  if (const auto state = near_critical_point(r, side, {a.V, b.V})) return *state;
  pws_id(r.property().region3, r.y, pws_a3, r.P, a.V, b.V, a.T, b.T, r.eps);
  return {side, a.V, a.T};
}

/// Between 350 °C and `warm`, which is saturated or on the critical isotherm.
StatePair dense_liquid_before(const Request& r, End warm) {
  if (r.gives_volume()) {
    return on_isochore(r, r.y, Region::dense_liquid,
                       {region3_lowest_temperature, critical_temperature});
  }
  const End cold = {pws_c1(r.P, region3_lowest_temperature), region3_lowest_temperature};
  return r.P > critical_pressure ? in_region3(r, Region::dense_liquid, warm, cold)
                                 : in_region3(r, Region::dense_liquid, cold, warm);
}

/// Beyond `cold`, which is saturated or on the critical isotherm.
StatePair vapour_beyond(const Request& r, End cold, Margin region3) {
  const double TL = boundary_temperature(r.P);
  if (!region3.covers(r.y, r.property().region2(r.P, TL))) return in_region2(r, TL);
  if (r.gives_volume()) return on_isochore(r, r.y, Region::dense_vapour, {cold.T, TL});
  return in_region3(r, Region::dense_vapour, {pws_c2(r.P, TL), TL}, cold);
}

StatePair below_region3(const Request& r) {
  const double Ts = pws_it(r.P);
  const double of_liquid = r.property().region1(r.P, Ts);
  const double of_vapour = r.property().region2(r.P, Ts);
  if (r.rules.liquid.covers(r.y, of_liquid)) return in_region1(r, {triple_temperature, Ts});
  if (!r.rules.wet.covers(r.y, of_vapour)) return in_region2(r, Ts);
  return {Region::wet, quality(r.y, of_liquid, of_vapour), Ts};
}

StatePair across_dense_saturation(const Request& r) {
  const SaturationPoint point = {r.P, pws_it(r.P)};
  const End liquid = {saturated_liquid_volume(point, r.eps), point.T};
  std::optional<End> found_vapour;
  const auto find_vapour = [&] { return End{saturated_vapour_volume(point, r.eps), point.T}; };
  if (r.rules.both_saturated_volumes_first) found_vapour = find_vapour();
  const double of_liquid = r.property().region3(liquid.V, liquid.T);
  if (r.rules.dense_liquid.covers(r.y, of_liquid)) return dense_liquid_before(r, liquid);
  const End vapour = found_vapour ? *found_vapour : find_vapour();
  const double of_vapour = r.property().region3(vapour.V, vapour.T);
  if (!r.rules.wet.covers(r.y, of_vapour)) return vapour_beyond(r, vapour, r.rules.region3);
  return {Region::dense_wet, quality(r.y, of_liquid, of_vapour), point.T};
}

StatePair across_critical_isotherm(const Request& r) {
  const double T = critical_temperature;
  const End end = {search_isotherm(pws_a3, T, r.P, r.rules.critical_isotherm_start, r.eps), T};
  if (r.y <= r.property().region3(end.V, end.T)) return dense_liquid_before(r, end);
  return vapour_beyond(r, end, r.rules.supercritical_region3);
}

StatePair state_on_isobar(const Request& r) {
  if (r.P <= region3_lowest_pressure) return below_region3(r);
  if (r.rules.region1.covers(r.y, r.property().region1(r.P, region3_lowest_temperature))) {
    return in_region1(r, r.rules.region1_start);
  }
  return r.P > critical_pressure ? across_critical_isotherm(r) : across_dense_saturation(r);
}

bool hits(const Request& r, const StatePair& state) {
  return is_wet(state.region) || (gives_back(r.property(), r.rules.miss, state, r.y, r.eps) &&
                                  pressure_miss.agree(single_phase_value(pressure, state), r.P));
}

/// Reports what is out of range in a result: the pressure off the saturation line and the two
/// values of a wet state, or the values of a state of one phase.
void report_result(const Request& r, const StatePair& state) {
  forget_prepared_states();
  if (state.region == Region::wet) {
    pws_it(r.P);
    r.property().region1(r.P, state.T);
  } else if (!is_wet(state.region)) {
    single_phase_value(r.property(), state);
  }
}

/// Without a root, a search can still close its bracket, and then takes that for a result. One that
/// gives up yields 0 °C, and has warned already. The trials of the searches may leave the range of
/// their region: a request reports only what is out of range in its result.
Region solve(const Rules& rules, double& P, double& y, double eps) {
  const Request request = {rules, P, y, eps};
  const Quiet quiet;
  const StatePair state = [&] {
    const TrialReports trial_reports(TrialWarnings::written);
    return state_on_isobar(request);
  }();
  if (!quiet.still()) report_result(request, state);
  if (state.T != 0 && !hits(request, state)) warn_of_search("PWS_I1");
  return hand_back(state, P, y);
}

}  // namespace

StatePair state_at_pv(double P, double v, double eps) {
  return state_on_isobar({by_volume, P, v, eps});
}

Region pwsrph(double& P, double& h, const double& eps) { return solve(by_enthalpy, P, h, eps); }

Region pwsrps(double& P, double& s, const double& eps) { return solve(by_entropy(eps), P, s, eps); }

Region pwsrpu(double& P, double& u, const double& eps) {
  return solve(by_internal_energy, P, u, eps);
}

Region pwsrpv(double& P, double& v, const double& eps) { return solve(by_volume, P, v, eps); }

Region pwsrpx(double& P, double& x, const double&) {
  if (P > critical_pressure) return Region::none;
  const Region region = P <= region3_lowest_pressure ? Region::wet : Region::dense_wet;
  return hand_back({region, x, pws_it(P)}, P, x);
}

}  // namespace brevan::steam
