// Asking libvelquor for states through its public header.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "orvalis/velquor.h"

namespace test::velquor {

inline constexpr double gas_constant = 8.314;  // J/(mol K)

/// The arguments of one request, in the units of the header.
struct State {
  double T = 0, P = 0, v = 0, u = 0, h = 0, s = 0, q = 0, cv = 0, cp = 0;
  double dPdT = 0, dPdv = 0, d2PdT2 = 0, d2Pdv2 = 0, d2PdTdv = 0, dcvdT = 0;
  std::array<double, VELQUOR_MAX_COMPONENTS> x{}, y{};
  std::int32_t error = VELQUOR_OK;

  bool solved() const { return error == VELQUOR_OK || error == VELQUOR_TWO_PHASE; }

  bool is_finite() const {
    const auto slots = {T, P, v, u, h, s, q, cv, cp, dPdT, dPdv, d2PdT2, d2Pdv2, d2PdTdv, dcvdT};
    return std::all_of(slots.begin(), slots.end(), [](double a) { return std::isfinite(a); });
  }

  bool operator==(const State&) const = default;
};

using Property = double State::*;

struct Pair {
  std::string_view name;
  std::int32_t code;
  Property first, second;

  bool has_quality() const { return second == &State::q; }
};

inline constexpr Pair tp{"tp", VELQUOR_TP, &State::T, &State::P};
inline constexpr Pair tv{"tv", VELQUOR_TV, &State::T, &State::v};
inline constexpr Pair ts{"ts", VELQUOR_TS, &State::T, &State::s};
inline constexpr Pair vp{"vp", VELQUOR_VP, &State::v, &State::P};
inline constexpr Pair vu{"vu", VELQUOR_VU, &State::v, &State::u};
inline constexpr Pair vh{"vh", VELQUOR_VH, &State::v, &State::h};
inline constexpr Pair vs{"vs", VELQUOR_VS, &State::v, &State::s};
inline constexpr Pair pu{"pu", VELQUOR_PU, &State::P, &State::u};
inline constexpr Pair ph{"ph", VELQUOR_PH, &State::P, &State::h};
inline constexpr Pair ps{"ps", VELQUOR_PS, &State::P, &State::s};
inline constexpr Pair pq{"pq", VELQUOR_PQ, &State::P, &State::q};
inline constexpr Pair tq{"tq", VELQUOR_TQ, &State::T, &State::q};
inline constexpr Pair hs{"hs", VELQUOR_HS, &State::h, &State::s};
inline constexpr Pair vq{"vq", VELQUOR_VQ, &State::v, &State::q};
inline constexpr std::array all_pairs{tp, tv, ts, vp, vu, vh, vs, pu, ph, ps, pq, tq, hs, vq};

/// A request with every slot as it stands in the state.
inline State request(std::int32_t code, State a) {
  velquor_mp_velquorprops_(&code, &a.T, &a.P, &a.v, &a.u, &a.h, &a.s, &a.q, &a.cv, &a.cp, &a.dPdT,
                           &a.dPdv, &a.d2PdT2, &a.d2Pdv2, &a.d2PdTdv, &a.dcvdT, a.x.data(),
                           a.y.data(), &a.error);
  return a;
}

inline State solve(const Pair& pair, double first, double second) {
  State state;
  state.*pair.first = first;
  state.*pair.second = second;
  return request(pair.code, state);
}

/// Asks for a state again by two of its values.
inline State solve(const Pair& pair, const State& known) {
  return solve(pair, known.*pair.first, known.*pair.second);
}

/// The limits and the critical point of the current fluid.
struct Limits {
  double Tmin, Tmax, Pmin, Pmax, Tc, Pc, vc;

  Limits() {
    std::int32_t error;
    velquor_mp_ptminmax_(&Tmin, &Tmax, &Pmin, &Pmax, &error);
    velquor_mp_critpoint_(&Tc, &Pc, &vc, &error);
  }
};

/// Whether b has a's value of a property, within a share of the property's natural scale.
inline bool agree(Property property, const State& a, const State& b, double share) {
  double scale = std::abs(a.*property);
  if (property == &State::u || property == &State::h) scale = gas_constant * a.T;
  if (property == &State::s) scale = gas_constant;
  if (property == &State::q) scale = 1;
  if (property == &State::P) scale += 1;
  return std::abs(a.*property - b.*property) <= share * scale;
}

}  // namespace test::velquor
