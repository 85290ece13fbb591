// All properties of one phase, of a component or a mixture, with the calls in their due order.
#pragma once

#include "velquor/eos/component.hpp"
#include "velquor/error.hpp"
#include "velquor/fluid/state.hpp"

namespace velquor {

/// What a phase consists of.
class Substance {
 public:
  explicit Substance(Component i) : component_(i) {}

  /// Refers to x, which must outlive it.
  explicit Substance(const Composition& x) : mixture_(&x) {}

  static Substance whole_fluid() {
    return is_pure() ? Substance(first_component) : Substance(fluid.X);
  }

  /// a and b at T [K]. The steps below need the blocks as this call leaves them.
  Parameters parameters(double T) const;

  /// h, s and u from T, P and v.
  Error fill_energies(Parameters parameters, State& state) const;

  /// cv, cp and the derivative slots from T, P and v, after `fill_energies`.
  void fill_derivatives(Parameters parameters, State& state) const;

  /// Both of the above.
  Error fill_properties(Parameters parameters, State& state) const;

  /// Which slots a solution fills.
  enum class Slots {
    all,       ///< every slot but q
    energies,  ///< v, h, s and u: what a phase gives a two-phase state
  };

  /// The slots from T and P.
  Error solve_at_pressure(Phase phase, State& state, Slots slots = Slots::all) const;

  /// Every slot but q, from T and v.
  Error solve_at_volume(State& state) const;

 private:
  Component component_ = 0;
  const Composition* mixture_ = nullptr;
};

/// The molar volume [m3/mol] of a phase at T [K] and P [Pa].
Result molar_volume(Parameters parameters, double T, double P, Phase phase);

}  // namespace velquor
