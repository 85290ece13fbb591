// Temperature with h, s, u, v or x. The values of the first four on the boundaries that the
// isotherm crosses place the state, and a search for the pressure or the volume finds it.
#include <cmath>
#include <optional>
#include <string_view>

#include "brevan/steam/boundary.hpp"
#include "brevan/steam/input_pairs.hpp"
#include "brevan/steam/margin.hpp"
#include "brevan/steam/messages.hpp"
#include "brevan/steam/result_check.hpp"
#include "brevan/steam/saturation.hpp"
#include "brevan/steam/searches.hpp"
#include "brevan/steam/wet.hpp"

namespace brevan::steam {
namespace {

/// Up to this enthalpy [kJ/kg] the liquid's isotherms and the wet region give the same values.
constexpr double least_enthalpy = 1400;

constexpr double dense_vapour_floor = 0.00137;  // m3/kg

/// The low end [bar] of a search in region 2, and whether it is tried before the high end.
struct LowPressure {
  double P;
  bool first;

  Interval with(double high) const { return first ? Interval{P, high} : Interval{high, P}; }
};

/// What differs between the four. Each margin says up to where the denser region reaches.
struct Rules {
  const Property& property;
  std::string_view reason;                           ///< of a refusal
  std::string_view label;                            ///< of the given value in a refusal
  Margin miss;                                       ///< of a result
  Margin liquid;                                     ///< at the saturated liquid, up to 350 °C
  Margin wet;                                        ///< at the saturated vapour, up to 350 °C
  Margin saturating;                                 ///< of the temperature, at the critical point
  Margin region3;                                    ///< at the boundary to region 2
  LowPressure cool_vapour;                           ///< up to 350 °C
  LowPressure hot_vapour;                            ///< above 350 °C
  Interval (*region3_start)(Region side, double T);  ///< m3/kg; none when the volume is given
  /// A search in region 2 of its own, with the contract of `search_region2`.
  std::optional<double> (*region2_search)(double T, double y, Interval start, const Margin* beyond,
                                          double eps) = nullptr;
};

Interval energy_start(Region side, double) {
  return side == Region::dense_liquid ? Interval{region3_lowest_volume, critical_volume}
                                      : Interval{region3_highest_volume, dense_vapour_floor};
}

Interval entropy_start(Region side, double T) {
  return side == Region::dense_liquid ? Interval{critical_volume, region3_lowest_volume}
                                      : Interval{dense_vapour_floor, dense_vapour_ceiling(T)};
}

constexpr std::string_view cannot = "  SUB-REGION CANNOT BE CALCULATED IN THIS STATE";

constexpr Rules by_volume = {.property = volume,
                             .reason = cannot,
                             .label = " V=",
                             .miss = volume_miss,
                             .liquid = below(0),
                             .wet = up_to(0),
                             .saturating = up_to(0),
                             .region3 = relative(up_to(-volume_margin)),
                             .cool_vapour = {.P = triple_pressure, .first = true},
                             .hot_vapour = {.P = 0.00611244, .first = false},
                             .region3_start = nullptr};

constexpr Rules by_enthalpy = {.property = enthalpy,
                               .reason = "  SUB-REGION CAN NOT BE CALCULATED IN THIS STATE ",
                               .label = " H=",
                               .miss = energy_miss,
                               .liquid = up_to(0),
                               .wet = up_to(0),
                               .saturating = up_to(0),
                               .region3 = up_to(energy_margin),
                               .cool_vapour = {.P = 0.01, .first = true},
                               .hot_vapour = {.P = 0.001, .first = false},
                               .region3_start = energy_start};

constexpr Rules by_internal_energy = {.property = internal_energy,
                                      .reason = cannot,
                                      .label = " U=",
                                      .miss = energy_miss,
                                      .liquid = up_to(0),
                                      .wet = up_to(0),
                                      .saturating = below(0),
                                      .region3 = up_to(energy_margin),
                                      .cool_vapour = {.P = triple_pressure, .first = false},
                                      .hot_vapour = {.P = triple_pressure, .first = true},
                                      .region3_start = energy_start};

constexpr Rules by_entropy = {.property = entropy,
                              .reason = cannot,
                              .label = " S=",
                              .miss = entropy_miss,
                              .liquid = up_to(0),
                              .wet = below(0),
                              .saturating = up_to(0),
                              .region3 = up_to(entropy_margin),
                              .cool_vapour = {.P = triple_pressure, .first = true},
                              .hot_vapour = {.P = triple_pressure, .first = false},
                              .region3_start = entropy_start,
                              .region2_search = search_isotherm_entropy};

/// The state with the value y on the isotherm T.
struct Request {
  const Rules& rules;
  double T, y, eps;

  const Property& property() const { return rules.property; }
};

StatePair in_region1(const Request& r, Interval start) {
  return {Region::liquid, search_isotherm(r.property().region1, r.T, r.y, start, r.eps), r.T};
}

/// The pressure [bar] of the state in region 2; none if a margin is given within which y lies
/// beyond the value at the first start value, a boundary of region 2.
std::optional<double> search_region2(const Request& r, Interval start,
                                     const Margin* beyond = nullptr) {
  if (r.rules.region2_search) return r.rules.region2_search(r.T, r.y, start, beyond, r.eps);
  const RegionFunction F = r.property().region2;
  std::optional<double> at_a;
  if (beyond) {
    at_a = F(start.a, r.T);
    if (beyond->covers(r.y, *at_a)) return std::nullopt;
  }
  return search_isotherm(F, r.T, r.y, start, at_a, r.eps);
}

StatePair in_region2(const Request& r, Interval start) {
  return {Region::vapour, *search_region2(r, start), r.T};
}

StatePair in_region3(const Request& r, Region side) {
  if (!r.rules.region3_start) return {side, r.y, r.T};
  const Interval start = r.rules.region3_start(side, r.T);
  return {side, search_isotherm(r.property().region3, r.T, r.y, start, r.eps), r.T};
}

StatePair below_region3(const Request& r) {
  const double Ps = pws_pt(r.T);
  const double of_liquid = r.property().region1(Ps, r.T);
  if (r.rules.liquid.covers(r.y, of_liquid)) return in_region1(r, {Ps, highest_pressure});
  const double of_vapour = r.property().region2(Ps, r.T);
  if (!r.rules.wet.covers(r.y, of_vapour)) return in_region2(r, r.rules.cool_vapour.with(Ps));
  return {Region::wet, quality(r.y, of_liquid, of_vapour), r.T};
}

/// The search in region 2 stays below the boundary: beyond it the equation is meaningless.
StatePair hot_vapour(const Request& r) {
  if (r.T > region3_highest_temperature)
    return in_region2(r, r.rules.hot_vapour.with(highest_pressure));
  const double PL = boundary_pressure(r.T);
  const Interval start = r.rules.hot_vapour.with(PL);
  if (!r.rules.hot_vapour.first) {  // the search begins with the value that places the state
    const std::optional<double> P = search_region2(r, start, &r.rules.region3);
    return P ? StatePair{Region::vapour, *P, r.T} : in_region3(r, Region::dense_vapour);
  }
  if (r.rules.region3.covers(r.y, r.property().region2(PL, r.T)))
    return in_region3(r, Region::dense_vapour);
  return in_region2(r, start);
}

StatePair across_dense_saturation(const Request& r) {
  const SaturationPoint point = {pws_pt(r.T), r.T};
  const double of_liquid = r.property().region3(saturated_liquid_volume(point, r.eps), r.T);
  if (r.y <= of_liquid) return in_region3(r, Region::dense_liquid);
  const double of_vapour = r.property().region3(saturated_vapour_volume(point, r.eps), r.T);
  if (r.y <= of_vapour) return {Region::dense_wet, quality(r.y, of_liquid, of_vapour), r.T};
  return hot_vapour(r);
}

StatePair state_on_isotherm(const Request& r) {
  if (r.T <= region3_lowest_temperature) return below_region3(r);
  return r.rules.saturating.covers(r.T, critical_temperature) ? across_dense_saturation(r)
                                                              : hot_vapour(r);
}

Region refuse(std::string_view reason, double T, Labelled y) {
  write_refusal(reason, Notation::leading_digit, {{" T=", T}, y});
  return Region::none;
}

/// A search for a value that the isotherm does not have gives up, and may do so in range, or where
/// the equations give no number.
Region solve(const Rules& rules, double& T, double& y, double eps) {
  const StatePair state = state_on_isotherm({rules, T, y, eps});
  if (!std::isfinite(state.first)) return refuse(rules.reason, T, {rules.label, y});
  if (!is_wet(state.region) && !gives_back(rules.property, rules.miss, state, y, eps))
    warn_of_search("PWS_I2");
  return hand_back(state, T, y);
}

}  // namespace

StatePair state_at_ts(double T, double s, double eps) {
  return state_on_isotherm({by_entropy, T, s, eps});
}

Region pwsrtv(double& T, double& v, const double& eps) { return solve(by_volume, T, v, eps); }
Region pwsrts(double& T, double& s, const double& eps) { return solve(by_entropy, T, s, eps); }

Region pwsrth(double& T, double& h, const double& eps) {
  if (T <= region3_lowest_temperature && h <= least_enthalpy) {
    return refuse(by_enthalpy.reason, T, {by_enthalpy.label, h});
  }
  return solve(by_enthalpy, T, h, eps);
}

Region pwsrtu(double& T, double& u, const double& eps) {
  if (T <= region3_lowest_temperature && u <= least_internal_energy) {
    return refuse(by_internal_energy.reason, T, {by_internal_energy.label, u});
  }
  return solve(by_internal_energy, T, u, eps);
}

Region pwsrtx(double& T, double& x, const double&) {
  if (T > critical_temperature) return Region::none;
  return hand_back({wet_region_at(T), x, T}, T, x);
}

}  // namespace brevan::steam
