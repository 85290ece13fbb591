#include "if97/input_pairs.hpp"

#include <cmath>
#include <numeric>

namespace if97 {
namespace {

using Property = double State::*;

constexpr double lowest_search_pressure = 1e-100;  // MPa; the formulation goes down to 0
// The equation of the saturation line misses the critical pressure by this share at most.
constexpr double critical_slack = 1e-9;

constexpr bool within(double value, double low, double high) {
  return low <= value && value <= high;
}

bool in_range(double p, double T) {
  return p > 0 && p <= highest_pressure(T) && within(T, lowest_temperature, highest_temperature(p));
}

bool boils_at_pressure(double p) {
  return within(p, saturation_pressure(lowest_temperature),
                critical_pressure * (1 + critical_slack));
}

bool boils_at_temperature(double T) { return within(T, lowest_temperature, critical_temperature); }

State stable_phase(double p, double T) {
  const bool liquid = boils_at_temperature(T) && p >= saturation_pressure(T);
  return single_phase(p, T, liquid ? Phase::liquid : Phase::vapour);
}

State wet_steam(double p, double T, double x) {
  if (x == 0 || x == 1) {
    State saturated = single_phase(p, T, x == 0 ? Phase::liquid : Phase::vapour);
    saturated.x = x;
    return saturated;
  }
  const State liquid = single_phase(p, T, Phase::liquid);
  const State vapour = single_phase(p, T, Phase::vapour);
  const auto mean = [&](Property f) { return std::lerp(liquid.*f, vapour.*f, x); };
  return {p, T, mean(&State::v), mean(&State::h), mean(&State::u), mean(&State::s), x};
}

/// The wet steam at a point of the saturation line that has the value, if any has.
std::optional<State> wet_steam_with(double p, double T, Property f, double value) {
  const double liquid = single_phase(p, T, Phase::liquid).*f;
  const double x = (value - liquid) / (single_phase(p, T, Phase::vapour).*f - liquid);
  return within(x, 0, 1) ? std::optional(wet_steam(p, T, x)) : std::nullopt;
}

/// Bisects a line of states, along which the property rises from one end to the other, down to
/// neighbouring numbers. Unlike faster methods it does not mind the steps between regions.
template <class Line>
std::optional<State> search(Line state_at, double below, double above, Property f, double value) {
  for (double middle; middle = std::midpoint(below, above), middle != below && middle != above;) {
    (state_at(middle).*f >= value ? above : below) = middle;
  }
  const State state = state_at(above);
  return within(value, state_at(below).*f, state.*f) ? std::optional(state) : std::nullopt;
}

/// Where the liquid at this pressure is densest: from there on its volume rises with temperature.
double densest_temperature(double p) {
  constexpr double too_warm = 280;  // K
  const auto isobar = [p](double T) { return stable_phase(p, T); };
  const auto densest = search(isobar, lowest_temperature, too_warm, &State::dv_dT, 0);
  return densest ? densest->T : lowest_temperature;
}

std::optional<State> on_isobar(double p, Property f, double value, double coldest) {
  if (!in_range(p, lowest_temperature)) return std::nullopt;
  if (boils_at_pressure(p)) {
    if (const auto wet = wet_steam_with(p, saturation_temperature(p), f, value)) return wet;
  }
  const auto isobar = [p](double T) { return stable_phase(p, T); };
  return search(isobar, coldest, highest_temperature(p), f, value);
}

}  // namespace

std::optional<State> at_pt(double p, double T) {
  if (!in_range(p, T)) return std::nullopt;
  return stable_phase(p, T);
}

std::optional<State> at_px(double p, double x) {
  if (!boils_at_pressure(p) || !within(x, 0, 1)) return std::nullopt;
  return wet_steam(p, saturation_temperature(p), x);
}

std::optional<State> at_tx(double T, double x) {
  if (!boils_at_temperature(T) || !within(x, 0, 1)) return std::nullopt;
  return wet_steam(saturation_pressure(T), T, x);
}

std::optional<State> at_ph(double p, double h) {
  return on_isobar(p, &State::h, h, lowest_temperature);
}

std::optional<State> at_ps(double p, double s) {
  return on_isobar(p, &State::s, s, lowest_temperature);
}

std::optional<State> at_pv(double p, double v) {
  return on_isobar(p, &State::v, v, densest_temperature(p));
}

std::optional<State> at_tv(double T, double v) {
  if (!in_range(lowest_search_pressure, T)) return std::nullopt;
  if (boils_at_temperature(T)) {
    if (const auto wet = wet_steam_with(saturation_pressure(T), T, &State::v, v)) return wet;
  }
  const auto isotherm = [T](double p) { return stable_phase(p, T); };
  return search(isotherm, highest_pressure(T), lowest_search_pressure, &State::v, v);
}

}  // namespace if97
