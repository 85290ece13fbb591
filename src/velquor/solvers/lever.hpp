// The lever rule: a two-phase state as the mole-fraction mean of its phases.
#pragma once

#include "velquor/error.hpp"
#include "velquor/fluid/state.hpp"

namespace velquor {

inline double lever(double q, double liquid, double vapour) {
  return (1 - q) * liquid + q * vapour;
}

/// u, h and s from the state's q. cv and cp, which a two-phase state lacks, receive the marker.
inline Error blend_energies(const State& liquid, const State& vapour, double marker, State& state) {
  state.u = lever(state.q, liquid.u, vapour.u);
  state.h = lever(state.q, liquid.h, vapour.h);
  state.s = lever(state.q, liquid.s, vapour.s);
  state.cv = state.cp = marker;
  return Error::two_phase;
}

/// The two-phase state of the given q.
inline Error blend_at_quality(const State& liquid, const State& vapour, double marker,
                              State& state) {
  state.v = lever(state.q, liquid.v, vapour.v);
  return blend_energies(liquid, vapour, marker, state);
}

/// The vapour's share of a volume v between those of the saturated phases.
inline double volume_quality(double v, const State& liquid, const State& vapour) {
  // Next to the critical point the phases can be one and the same.
  return vapour.v == liquid.v ? 0 : (v - liquid.v) / (vapour.v - liquid.v);
}

/// Whether the share of a volume between the saturated ones rounds to 0 or 1: the state is then
/// that saturated phase alone, as a two-phase state has 0 < q < 1.
inline bool is_saturated_phase(double q) { return q <= 0 || q >= 1; }

/// The two-phase state of the given v, with cv = cp = 0.
inline Error blend_at_volume(const State& liquid, const State& vapour, State& state) {
  state.T = liquid.T;
  state.P = liquid.P;
  state.q = volume_quality(state.v, liquid, vapour);
  return blend_energies(liquid, vapour, 0, state);
}

}  // namespace velquor
