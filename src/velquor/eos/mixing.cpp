/*
 * Forms a and b of a mixture from those of its components. The constructor does the work that
 * depends on temperature alone, and `mix` adds the composition. Both write the shared block
 * `abmix`, so it holds the latest call's numbers, whichever rule object made it.
 */
#include "velquor/eos/mixing.hpp"

namespace velquor {

constinit block::Mixture block::abmix{};

using block::abmix;

MixingRule::MixingRule(double T) : T_(T) {
  const double RT = R * T;
  PerComponent virial;
  for (const Component i : components()) {
    calc_ab(i, T, abmix.A[i], abmix.B[i]);
    energy_[i] = abmix.A[i] / (abmix.B[i] * RT);
    virial[i] = abmix.B[i] - abmix.A[i] / RT;
  }
  for (const Component j : components()) {
    for (const Component i : components())
      cross_(i, j) = (virial[i] + virial[j]) * interaction(i, j);
  }
}

Mixed MixingRule::mix(const Composition& x) const {
  PerComponent lngamma{};
  activity_.evaluate(x, abmix.GERT, lngamma);

  Mixed mixed;
  for (const Component i : components()) {
    mixed.dQ[i] = sum_over_components([&](Component j) { return x[j] * cross_(i, j); });
    mixed.dD[i] = energy_[i] + lngamma[i] / wong_sandler_C;
  }
  // `cross_` holds whole sums, not halves, hence the 0.5. For x_i = 1 without excess energy, Q =
  // b_i - a_i/RT and Q/(1 - D) gives back b_i.
  const double Q = mixed.Q = abmix.Q = 0.5 * mole_average(x, mixed.dQ);
  const double D = mixed.D = abmix.D = mole_average(x, energy_) + abmix.GERT / wong_sandler_C;
  const double b = Q / (1 - D);
  mixed.parameters = {R * T_ * b * D, b};
  return mixed;
}

void calc_abmix(const double& T, const Composition& x, double& am, double& bm) {
  // Here x is not read, and Q, D and GERT in the block keep their earlier values.
  if (is_pure()) {
    calc_ab(first_component, T, am, bm);
    abmix.A[first_component] = am;
    abmix.B[first_component] = bm;
    return;
  }
  const Parameters parameters = MixingRule(T).mix(x).parameters;
  am = parameters.a;
  bm = parameters.b;
}

}  // namespace velquor
