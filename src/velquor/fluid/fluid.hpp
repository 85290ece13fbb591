// The current fluid, and the arrays that hold one number for each of its components or pairs.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "orvalis/velquor.h"
#include "support/abi.hpp"
#include "velquor/error.hpp"

namespace velquor {

/// The gas constant [J/(mol K)].
inline constexpr double R = 8.314;

inline constexpr int max_components = VELQUOR_MAX_COMPONENTS;

/// The number of a component, counted from 1.
using Component = std::int16_t;

/// The component that stands for a pure fluid.
inline constexpr Component first_component = 1;

/// One value for each component.
template <class T>
struct ComponentArray {
  std::array<T, max_components> values;

  T& operator[](int i) { return values[i - 1]; }
  const T& operator[](int i) const { return values[i - 1]; }
};

using PerComponent = ComponentArray<double>;

/// Mole fractions.
using Composition = PerComponent;

/// One value for each ordered pair of components, stored column by column.
template <class T>
struct PairArray {
  ComponentArray<ComponentArray<T>> columns;

  T& operator()(int i, int j) { return columns[j][i]; }
  const T& operator()(int i, int j) const { return columns[j][i]; }
};

using PerPair = PairArray<double>;

enum class Phase : std::int16_t { liquid = 0, vapour = 1 };

enum class ActivityModel : std::int16_t { nrtl = VELQUOR_NRTL, van_laar = VELQUOR_VAN_LAAR };

/// Hosts read and write this block, so the order of its fields is fixed.
struct Fluid {
  Composition X;
  PerComponent TC, PC, VC;          ///< critical point [K, Pa, m3/mol]
  PerComponent OMEGA, K1;           ///< acentric factor, Stryjek-Vera kappa1
  PerComponent MW;                  ///< molar mass [g/mol]
  PerComponent TMIN, TMAX;          ///< [K]
  PerComponent CPA, CPB, CPC, CPD;  ///< ideal-gas heat capacity, in the form CPFORM
  PerPair TAU, KIJ, ALFA;           ///< energy, interaction and non-randomness parameters
  PerPair TBIN, PBIN;               ///< the state that a pair's data belong to [K, Pa]
  PerComponent RS;                  ///< specific gas constant [J/(kg K)]
  PerComponent W1, W2;              ///< slopes dPr/dTr of two lines around the spinodals
  PerComponent PSATTMIN;            ///< saturation pressure at TMIN [Pa]
  double RSMIX;                     ///< mole-fraction mean of RS [J/(kg K)]
  double MWINV;                     ///< [mol/kg]
  double T0, P0, H0, S0;            ///< ideal-gas reference state [K, Pa, J/mol, J/(mol K)]
  double TMAX_MIX, TMIN_MIX;        ///< [K]
  double PMAX, PMIN;                ///< [Pa]
  double TCMIX, PCMIX, VCMIX;       ///< critical point of the whole fluid [K, Pa, m3/mol]
  ComponentArray<std::int32_t> CPFORM;
  std::int16_t NCOMP;
  ActivityModel GEMODEL;
};
extern Fluid fluid EXPORT_AS(fluid_);

/// The phases of the last state solved.
struct PhaseCompositions {
  Composition XLIQ, YVAP;
};
extern PhaseCompositions compositions EXPORT_AS(compositions_);

/// The numbers from 1 to a count, for a range-based loop.
struct ComponentRange {
  struct Iterator {
    int i;
    Component operator*() const { return static_cast<Component>(i); }
    void operator++() { ++i; }
    bool operator!=(Iterator end) const { return i < end.i; }
  };

  int count;
  Iterator begin() const { return {1}; }
  Iterator end() const { return {count + 1}; }
};

/// The components of the current fluid. A host can write any count into the block; no loop goes
/// beyond the places that the blocks have.
inline ComponentRange components() { return {std::clamp<int>(fluid.NCOMP, 0, max_components)}; }

/// Whether a component number that a host passes has a place in the blocks.
inline bool has_place(Component i) { return i >= 1 && i <= max_components; }

inline bool is_pure() { return fluid.NCOMP == 1; }

/// The sum of term(i) over the components.
template <class Term>
double sum_over_components(Term term) {
  double total = 0;
  for (const Component i : components()) total += term(i);
  return total;
}

inline double sum(const PerComponent& values) {
  return sum_over_components([&](Component i) { return values[i]; });
}

/// The sum of x_i value_i.
inline double mole_average(const Composition& x, const PerComponent& values) {
  return sum_over_components([&](Component i) { return x[i] * values[i]; });
}

/// Copies the entries of the fluid's components only: a host's array may end after them.
inline void copy_components(const PerComponent& from, PerComponent& to) {
  for (const Component i : components()) to[i] = from[i];
}

inline void normalise(Composition& x) {
  const double total = sum(x);
  for (const Component i : components()) x[i] /= total;
}

/// What a routine says of a composition that a host hands it: 502 unless each component of the
/// fluid has a mole fraction in [0, 1].
inline Error composition_error(const Composition& x) {
  for (const Component i : components()) {
    if (!(x[i] >= 0 && x[i] <= 1)) return Error::bad_input;
  }
  return Error::none;
}

/// The same of the composition that an iteration starts from, which need not sum to 1: 502 unless
/// each entry is finite and not negative.
inline Error start_composition_error(const Composition& w) {
  for (const Component i : components()) {
    if (!(std::isfinite(w[i]) && w[i] >= 0)) return Error::bad_input;
  }
  return Error::none;
}

/// Gives both phases the composition of the whole fluid. Every state solver begins with this,
/// if only through `tp`.
void reset_compositions();

}  // namespace velquor
