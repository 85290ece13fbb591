// One request of a host: from its fifteen variables to a typed solver and back.
#pragma once

#include <array>

#include "velquor/solvers/direct.hpp"
#include "velquor/solvers/iterative.hpp"
#include "velquor/solvers/nested.hpp"
#include "velquor/solvers/quality.hpp"
#include "velquor/solvers/search.hpp"
#include "velquor/solvers/vapour_branch.hpp"

/// The fifteen slots as the parameters of an exported routine, and their addresses inside it.
#define VELQUOR_SLOT_PARAMETERS                                                                \
  double &T, double &P, double &v, double &u, double &h, double &s, double &q, double &cv,     \
      double &cp, double &dPdT, double &dPdv, double &d2PdT2, double &d2Pdv2, double &d2PdTdv, \
      double &dcvdT
#define VELQUOR_SLOT_ADDRESSES                                                             \
  SlotAddresses {                                                                          \
    &T, &P, &v, &u, &h, &s, &q, &cv, &cp, &dPdT, &dPdv, &d2PdT2, &d2Pdv2, &d2PdTdv, &dcvdT \
  }

namespace velquor {

using SlotAddresses = std::array<double*, slot_count>;

struct InputPair {
  Solver* solver;
  Slot first, second;
};

namespace pairs {

inline constexpr InputPair tp{velquor::tp, Slot::T, Slot::P};
inline constexpr InputPair tv{velquor::tv, Slot::T, Slot::v};
inline constexpr InputPair ts{velquor::ts, Slot::T, Slot::s};
inline constexpr InputPair vp{velquor::vp, Slot::v, Slot::P};
inline constexpr InputPair vu{velquor::vu, Slot::v, Slot::u};
inline constexpr InputPair vh{velquor::vh, Slot::v, Slot::h};
inline constexpr InputPair vs{velquor::vs, Slot::v, Slot::s};
inline constexpr InputPair pu{velquor::pu, Slot::P, Slot::u};
inline constexpr InputPair ph{velquor::ph, Slot::P, Slot::h};
inline constexpr InputPair ps{velquor::ps, Slot::P, Slot::s};
inline constexpr InputPair pvfrac{velquor::pvfrac, Slot::P, Slot::q};
inline constexpr InputPair tvfrac{velquor::tvfrac, Slot::T, Slot::q};
inline constexpr InputPair hs{velquor::hs, Slot::h, Slot::s};
inline constexpr InputPair vvfrac{velquor::vvfrac, Slot::v, Slot::q};
inline constexpr InputPair tp_vap{velquor::tp_vap, Slot::T, Slot::P};
inline constexpr InputPair tv_vap{velquor::tv_vap, Slot::T, Slot::v};
inline constexpr InputPair vu_vap{velquor::vu_vap, Slot::v, Slot::u};

}  // namespace pairs

/// Runs the solver. The two given variables are only read. A success is a finite state that has the
/// given values; whatever else the solver came back with is `not_converged`.
Error answer(const InputPair& pair, const SlotAddresses& slots);

}  // namespace velquor
