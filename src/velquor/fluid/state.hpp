// A state of the fluid: fifteen slots in SI molar units.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace velquor {

/// The slots, numbered as a host numbers them.
enum class Slot : std::int32_t {
  T = 1,
  P,
  v,
  u,
  h,
  s,
  q,
  cv,
  cp,
  dPdT,
  dPdv,
  d2PdT2,
  d2Pdv2,
  d2PdTdv,
  dcvdT
};

inline constexpr std::size_t slot_count = 15;

constexpr std::size_t index_of(Slot slot) { return static_cast<std::size_t>(slot) - 1; }
constexpr Slot slot_at(std::size_t index) { return static_cast<Slot>(index + 1); }

struct State {
  double T = 0;        ///< [K]
  double P = 0;        ///< [Pa]
  double v = 0;        ///< [m3/mol]
  double u = 0;        ///< [J/mol]
  double h = 0;        ///< [J/mol]
  double s = 0;        ///< [J/(mol K)]
  double q = 0;        ///< vapour mole fraction; 1 above the critical temperature
  double cv = 0;       ///< [J/(mol K)]
  double cp = 0;       ///< [J/(mol K)]
  double dPdT = 0;     ///< at constant v [Pa/K]
  double dPdv = 0;     ///< at constant T [Pa mol/m3]
  double d2PdT2 = 0;   ///< [Pa/K2]
  double d2Pdv2 = 0;   ///< [Pa mol2/m6]
  double d2PdTdv = 0;  ///< [Pa mol/(m3 K)]
  double dcvdT = 0;    ///< at constant v [J/(mol K2)]

  double& operator[](Slot slot) { return this->*members[index_of(slot)]; }
  double operator[](Slot slot) const { return this->*members[index_of(slot)]; }

  static constexpr std::array<double State::*, slot_count> members{
      &State::T,    &State::P,      &State::v,      &State::u,       &State::h,
      &State::s,    &State::q,      &State::cv,     &State::cp,      &State::dPdT,
      &State::dPdv, &State::d2PdT2, &State::d2Pdv2, &State::d2PdTdv, &State::dcvdT};
};

}  // namespace velquor
